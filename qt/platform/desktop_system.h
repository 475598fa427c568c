// A Linux desktop in place of the Windows registry and shell. The first
// location of the system information program answers with the first
// installed of kSysInfoPrograms; the second location does not exist there.
// Programs start detached with their arguments split, never through a
// shell, and links open through the desktop's URL handler.
#pragma once

#include <array>
#include <string>

#include "core/platform/memory_system.h"
#include "core/platform/system_access.h"

namespace tempovex {

// Well-known system information programs of Linux desktops, in the order
// they are looked for: KDE's Info Center, the two HardInfo system profilers,
// the About page of GNOME's settings and Xfce's About window.
struct SysInfoCandidate {
    const char* program;
    const char* arguments;
};
inline constexpr std::array<SysInfoCandidate, 5> kSysInfoPrograms{{
    {"kinfocenter", ""},
    {"hardinfo2", ""},
    {"hardinfo", ""},
    {"gnome-control-center", "info-overview"},
    {"xfce4-about", ""},
}};

// The command line of the first installed program of kSysInfoPrograms, its
// full path quoted; empty when none is installed.
std::string InstalledSysInfoCommand();

class DesktopSystem : public SystemAccess {
  public:
    long OpenKey(RegistryRoot KeyRoot, const std::string& KeyName, std::uint32_t options,
                 std::uint32_t access, RegistryKey& key) override;
    long QueryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                    std::span<unsigned char> data, std::uint32_t& size) override;
    long CloseKey(RegistryKey key) override;
    bool OrdinaryFileExists(const std::string& path) override;
    bool StartProgram(const std::string& commandLine) override;
    void OpenLink(const std::string& link, std::uintptr_t owner) override;

  private:
    // Answers the registry queries; refilled at each opening, so a program
    // installed while Tempovex runs is found.
    MemoryRegistry registry_;
};

}  // namespace tempovex
