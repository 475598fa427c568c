// A registry, a file system and a program starter held in memory: what the
// tests hand the About window in place of the real system, and the store the
// Linux desktop answers its registry queries from. The registry answers as
// Windows does: names compare without regard to letter case, a value too
// long for the buffer gives kErrorMoreData with the size it needs, a key
// whose access list does not grant every right asked for gives
// kErrorAccessDenied.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/platform/system_access.h"

namespace tempovex {

class MemoryRegistry {
  public:
    // Every right, for a key with no access list of its own.
    static constexpr std::uint32_t kAnyAccess = 0xFFFFFFFF;

    // Creates the key if needed and sets the rights its access list grants.
    void AddKey(RegistryRoot root, const std::string& name, std::uint32_t granted = kAnyAccess);
    // Stores a value with exactly the given bytes, creating the key if needed.
    void SetValue(RegistryRoot root, const std::string& key, const std::string& name,
                  std::uint32_t type, std::vector<unsigned char> data);
    // A text value, stored with or without its terminating zero.
    void SetText(RegistryRoot root, const std::string& key, const std::string& name,
                 const std::string& text, bool terminated = true, std::uint32_t type = kRegSz);
    void SetDword(RegistryRoot root, const std::string& key, const std::string& name,
                  std::uint32_t value);

    long OpenKey(RegistryRoot root, const std::string& name, std::uint32_t access,
                 RegistryKey& key);
    long QueryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                    std::span<unsigned char> data, std::uint32_t& size) const;
    long CloseKey(RegistryKey key);

    // Keys opened and not closed yet.
    std::size_t OpenCount() const { return open_.size(); }

  private:
    struct Value {
        std::uint32_t type = kRegNone;
        std::vector<unsigned char> data;
    };
    struct Key {
        std::uint32_t granted = kAnyAccess;
        std::map<std::string, Value> values;  // by lower-case name
    };
    using KeyId = std::pair<RegistryRoot, std::string>;  // lower-case name

    std::map<KeyId, Key> keys_;
    std::map<RegistryKey, KeyId> open_;
    RegistryKey nextKey_ = 1;
};

class MemorySystem : public SystemAccess {
  public:
    struct KeyOpening {
        RegistryRoot root;
        std::string name;
        std::uint32_t options;
        std::uint32_t access;
        bool operator==(const KeyOpening&) const = default;
    };
    struct OpenedLink {
        std::string link;
        std::uintptr_t owner;
        bool operator==(const OpenedLink&) const = default;
    };

    MemoryRegistry& Registry() { return registry_; }
    // An ordinary file that exists.
    void AddOrdinaryFile(const std::string& path) { files_.push_back(path); }
    // A command line whose start succeeds; every other one fails.
    void AllowStart(const std::string& commandLine) { startable_.push_back(commandLine); }

    // What was asked of the system, in order.
    const std::vector<KeyOpening>& KeyOpenings() const { return openings_; }
    const std::vector<std::string>& FilesTested() const { return filesTested_; }
    const std::vector<std::string>& StartsTried() const { return starts_; }
    const std::vector<OpenedLink>& LinksOpened() const { return links_; }
    std::size_t OpenKeyCount() const { return registry_.OpenCount(); }

    long OpenKey(RegistryRoot KeyRoot, const std::string& KeyName, std::uint32_t options,
                 std::uint32_t access, RegistryKey& key) override;
    long QueryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                    std::span<unsigned char> data, std::uint32_t& size) override;
    long CloseKey(RegistryKey key) override;
    bool OrdinaryFileExists(const std::string& path) override;
    bool StartProgram(const std::string& commandLine) override;
    void OpenLink(const std::string& link, std::uintptr_t owner) override;

  private:
    MemoryRegistry registry_;
    std::vector<std::string> files_;
    std::vector<std::string> startable_;
    std::vector<KeyOpening> openings_;
    std::vector<std::string> filesTested_;
    std::vector<std::string> starts_;
    std::vector<OpenedLink> links_;
};

}  // namespace tempovex
