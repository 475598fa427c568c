// What the About window needs of the operating system, and nothing more:
// reading the registry, testing for an ordinary file, starting a program and
// opening a link. The status codes, types and masks carry the numbers of the
// Windows registry, so that the Win32 implementation passes them through and
// the others answer as Windows would.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tempovex {

// A predefined root key, as its 32-bit handle value.
using RegistryRoot = std::uint32_t;
inline constexpr RegistryRoot kHkeyClassesRoot = 0x80000000;
inline constexpr RegistryRoot kHkeyCurrentUser = 0x80000001;
inline constexpr RegistryRoot kHkeyLocalMachine = 0x80000002;
inline constexpr RegistryRoot kHkeyUsers = 0x80000003;
inline constexpr RegistryRoot kHkeyCurrentConfig = 0x80000005;

// An open key; only the implementation that opened it knows what it means.
using RegistryKey = std::uintptr_t;

// Access masks.
inline constexpr std::uint32_t kKeyQueryValue = 0x0001;
inline constexpr std::uint32_t kKeySetValue = 0x0002;
inline constexpr std::uint32_t kKeyCreateSubKey = 0x0004;
inline constexpr std::uint32_t kKeyEnumerateSubKeys = 0x0008;
inline constexpr std::uint32_t kKeyNotify = 0x0010;
inline constexpr std::uint32_t kKeyCreateLink = 0x0020;
inline constexpr std::uint32_t kReadControl = 0x00020000;
// Query value, enumerate subkeys, notify and read control: 0x20019.
inline constexpr std::uint32_t kKeyRead =
    kReadControl | kKeyQueryValue | kKeyEnumerateSubKeys | kKeyNotify;
// kKeyRead plus set value, create subkey and create link: 0x2003F.
inline constexpr std::uint32_t kKeyReadWrite =
    kKeyRead | kKeySetValue | kKeyCreateSubKey | kKeyCreateLink;

// Value types.
inline constexpr std::uint32_t kRegNone = 0;
inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegExpandSz = 2;
inline constexpr std::uint32_t kRegBinary = 3;
inline constexpr std::uint32_t kRegDword = 4;

// Status codes.
inline constexpr long kErrorSuccess = 0;
inline constexpr long kErrorFileNotFound = 2;
inline constexpr long kErrorAccessDenied = 5;
inline constexpr long kErrorInvalidHandle = 6;
inline constexpr long kErrorMoreData = 234;

class SystemAccess {
  public:
    virtual ~SystemAccess() = default;

    // Opens the key KeyName below KeyRoot with the given options and access
    // mask; on success key holds the open key, to be closed with CloseKey.
    virtual long OpenKey(RegistryRoot KeyRoot, const std::string& KeyName, std::uint32_t options,
                         std::uint32_t access, RegistryKey& key) = 0;
    // Reads a value of an open key into data. On success type and size say
    // what was read; with kErrorMoreData, size is the size the value needs
    // and data holds nothing usable.
    virtual long QueryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                            std::span<unsigned char> data, std::uint32_t& size) = 0;
    virtual long CloseKey(RegistryKey key) = 0;

    // True when path names a file that is neither a folder, hidden nor a
    // system file.
    virtual bool OrdinaryFileExists(const std::string& path) = 0;

    // Starts the program of a command line in a normal window that takes the
    // focus, without a shell and without waiting for it; false when it could
    // not be started.
    virtual bool StartProgram(const std::string& commandLine) = 0;

    // Hands a link to the program the user has chosen for it (the mail
    // program for "mailto:"). owner is the native handle of the window that
    // asks. Whether it worked is not reported: nothing is done about it.
    virtual void OpenLink(const std::string& link, std::uintptr_t owner) = 0;
};

}  // namespace tempovex
