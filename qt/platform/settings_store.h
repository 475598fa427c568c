// The program's settings in QSettings (organisation and application
// "Tempovex"), where the windows keep their places too.
#pragma once

#include "core/platform/settings.h"

namespace tempovex {

class QtSettings final : public Settings {
  public:
    std::optional<std::string> Read(std::string_view name) override;
    void Write(std::string_view name, std::string_view value) override;
};

}  // namespace tempovex
