// The real Windows registry, file system and shell.
#pragma once

#include "core/platform/system_access.h"

namespace tempovex {

class Win32System : public SystemAccess {
  public:
    long OpenKey(RegistryRoot KeyRoot, const std::string& KeyName, std::uint32_t options,
                 std::uint32_t access, RegistryKey& key) override;
    long QueryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                    std::span<unsigned char> data, std::uint32_t& size) override;
    long CloseKey(RegistryKey key) override;
    bool OrdinaryFileExists(const std::string& path) override;
    bool StartProgram(const std::string& commandLine) override;
    // ShellExecuteA with "Open", no parameters and the program's own folder
    // as working folder.
    void OpenLink(const std::string& link, std::uintptr_t owner) override;
};

// The folder that holds the running program, without a trailing backslash.
std::string ProgramFolder();

}  // namespace tempovex
