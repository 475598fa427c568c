/*
 * Answers registry, file and program requests from maps and lists filled beforehand. An opened key
 * is a number that leads to the key's root and lower-case name, and each query follows that path
 * anew, so it sees values set after the opening. MemorySystem writes down openings, file tests,
 * program starts and links before it answers, so failed requests are on record too.
 */
#include "core/platform/memory_system.h"

#include <algorithm>
#include <cstring>

namespace tempovex {

namespace {

std::string Lower(const std::string& name) {
    std::string out = name;
    for (char& c : out) {
        // Only ASCII letters are folded; the bytes of other characters stay as they are and
        // compare exactly.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

}  // namespace

void MemoryRegistry::AddKey(RegistryRoot root, const std::string& name, std::uint32_t granted) {
    // A key that exists keeps its values. Rights are tested only in OpenKey, so handles already
    // open are not affected.
    keys_[{root, Lower(name)}].granted = granted;
}

void MemoryRegistry::SetValue(RegistryRoot root, const std::string& key, const std::string& name,
                              std::uint32_t type, std::vector<unsigned char> data) {
    // Replaces both type and bytes of a value with the same name in any letter case. A key created
    // here grants every right.
    keys_[{root, Lower(key)}].values[Lower(name)] = Value{type, std::move(data)};
}

void MemoryRegistry::SetText(RegistryRoot root, const std::string& key, const std::string& name,
                             const std::string& text, bool terminated, std::uint32_t type) {
    std::vector<unsigned char> data(text.begin(), text.end());
    // The zero counts in the size a query reports: "abc" takes four bytes with it and three
    // without.
    if (terminated) data.push_back(0);
    SetValue(root, key, name, type, std::move(data));
}

void MemoryRegistry::SetDword(RegistryRoot root, const std::string& key, const std::string& name,
                              std::uint32_t value) {
    // Little-endian, as Windows stores it.
    SetValue(root, key, name, kRegDword,
             {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
              static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)});
}

long MemoryRegistry::OpenKey(RegistryRoot root, const std::string& name, std::uint32_t access,
                             RegistryKey& key) {
    const KeyId id{root, Lower(name)};
    const auto found = keys_.find(id);
    if (found == keys_.end()) return kErrorFileNotFound;
    // Leaves the rights asked for but not granted: asking 0x3 of a key granting 0x1 leaves 0x2, so
    // the opening is denied.
    if ((access & ~found->second.granted) != 0) return kErrorAccessDenied;
    // Each opening gets its own number, so the same key can be open several times and each handle
    // is closed by itself.
    key = nextKey_++;
    open_.emplace(key, id);
    return kErrorSuccess;
}

long MemoryRegistry::QueryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                                std::span<unsigned char> data, std::uint32_t& size) const {
    const auto open = open_.find(key);
    if (open == open_.end()) return kErrorInvalidHandle;
    const auto found = keys_.find(open->second);
    if (found == keys_.end()) return kErrorFileNotFound;
    const auto value = found->second.values.find(Lower(valueName));
    if (value == found->second.values.end()) return kErrorFileNotFound;
    const std::vector<unsigned char>& bytes = value->second.data;
    type = value->second.type;
    // Set before the length test, so a caller whose buffer was too small learns the size to try
    // again with.
    size = static_cast<std::uint32_t>(bytes.size());
    if (bytes.size() > data.size()) return kErrorMoreData;
    // An empty value skips the copy, because memcpy must not be given a null pointer even for zero
    // bytes.
    if (!bytes.empty()) std::memcpy(data.data(), bytes.data(), bytes.size());
    return kErrorSuccess;
}

long MemoryRegistry::CloseKey(RegistryKey key) {
    // Closing a handle a second time finds nothing to erase and gives kErrorInvalidHandle.
    return open_.erase(key) == 1 ? kErrorSuccess : kErrorInvalidHandle;
}

long MemorySystem::OpenKey(RegistryRoot KeyRoot, const std::string& KeyName, std::uint32_t options,
                           std::uint32_t access, RegistryKey& key) {
    // The options are only recorded; they play no part in the answer.
    openings_.push_back({KeyRoot, KeyName, options, access});
    return registry_.OpenKey(KeyRoot, KeyName, access, key);
}

long MemorySystem::QueryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                              std::span<unsigned char> data, std::uint32_t& size) {
    return registry_.QueryValue(key, valueName, type, data, size);
}

long MemorySystem::CloseKey(RegistryKey key) {
    return registry_.CloseKey(key);
}

bool MemorySystem::OrdinaryFileExists(const std::string& path) {
    filesTested_.push_back(path);
    // Paths are compared byte for byte, with letter case, unlike registry names.
    return std::find(files_.begin(), files_.end(), path) != files_.end();
}

bool MemorySystem::StartProgram(const std::string& commandLine) {
    starts_.push_back(commandLine);
    return std::find(startable_.begin(), startable_.end(), commandLine) != startable_.end();
}

void MemorySystem::OpenLink(const std::string& link, std::uintptr_t owner) {
    links_.push_back({link, owner});
}

}  // namespace tempovex
