// Finding and starting the system information program, and reading one
// registry value as text. Written once against SystemAccess, so the same
// steps run on Windows, on a Linux desktop and in the tests.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include "core/platform/system_access.h"

namespace tempovex {

// Where the system information program is looked for, in this order, both
// below HKEY_LOCAL_MACHINE.
inline constexpr const char* kSysInfoPathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr const char* kSysInfoPathValue = "PATH";
inline constexpr const char* kSysInfoFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr const char* kSysInfoFolderValue = "MSINFO";
inline constexpr const char* kSysInfoProgram = "\\MSINFO32.EXE";

// A value is read into a buffer of this many bytes; a longer one counts as
// absent.
inline constexpr std::size_t kValueBufferSize = 1024;

// The key is opened for reading only. Asking for write rights as well would
// make the open of a key below HKEY_LOCAL_MACHINE fail for every user who is
// not an administrator, and the program never writes the registry.
inline constexpr std::uint32_t kValueAccess = kKeyRead;

// Raised by GetKeyValue for a value that exists but holds no data at all.
class RegistryValueWithoutData : public std::runtime_error {
  public:
    RegistryValueWithoutData() : std::runtime_error("registry value without data") {}
};

// Reads the value SubKeyRef of the key KeyName below KeyRoot into KeyVal.
// True when the value was found and read: a text becomes KeyVal, a 32-bit
// number its decimal text, and a value of any other type leaves KeyVal as it
// was. False, with KeyVal emptied, when the key or the value is missing,
// cannot be read or does not fit the buffer. A value without data raises
// RegistryValueWithoutData. Every key opened is closed again on every path.
bool GetKeyValue(SystemAccess& system, RegistryRoot KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal);

// The lookup and start of the system information program: the program named
// by the first location, else MSINFO32.EXE in the folder named by the second
// when it is an ordinary file there. A value without data ends the search.
// False when nothing was found or the start failed; the caller shows why.
bool FindAndStartSysInfo(SystemAccess& system);

}  // namespace tempovex
