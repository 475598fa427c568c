// The user's own settings that last from one run to the next, each a named
// text: on Linux the program's QSettings, on Windows values under
// HKEY_CURRENT_USER\Software\Tempovex. A presenter decides what a setting
// means; the store only keeps it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tempovex {

class Settings {
  public:
    virtual ~Settings() = default;

    // The text kept under name; nothing where none is kept or it cannot be
    // read as text.
    virtual std::optional<std::string> Read(std::string_view name) = 0;
    // Keeps value under name. A store that cannot be written loses it:
    // nothing the user does waits on a setting.
    virtual void Write(std::string_view name, std::string_view value) = 0;
};

// Settings held in memory: what the tests hand the presenters, and what a
// program without a place for its settings keeps.
class MemorySettings final : public Settings {
  public:
    std::optional<std::string> Read(std::string_view name) override;
    void Write(std::string_view name, std::string_view value) override;

  private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace tempovex
