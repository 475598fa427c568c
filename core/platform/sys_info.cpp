#include "core/platform/sys_info.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "core/common/numbers.h"

namespace tempovex {

namespace {

// Closes the key however GetKeyValue leaves, the raise of an empty value
// included.
class OpenKeyGuard {
  public:
    OpenKeyGuard(SystemAccess& system, RegistryKey key) : system_(system), key_(key) {}
    ~OpenKeyGuard() { system_.CloseKey(key_); }
    OpenKeyGuard(const OpenKeyGuard&) = delete;
    OpenKeyGuard& operator=(const OpenKeyGuard&) = delete;

  private:
    SystemAccess& system_;
    RegistryKey key_;
};

// The four bytes of a number, from the last to the first, as hexadecimal
// digits after "&h", read back and written as a decimal number. Each byte
// keeps both its digits, so that a zero byte inside the number is not lost.
std::string DwordText(const unsigned char* bytes) {
    char hex[2 + 8 + 1];
    std::snprintf(hex, sizeof hex, "&h%02X%02X%02X%02X", static_cast<unsigned>(bytes[3]),
                  static_cast<unsigned>(bytes[2]), static_cast<unsigned>(bytes[1]),
                  static_cast<unsigned>(bytes[0]));
    return NumberText(FieldValue(hex));
}

}  // namespace

bool GetKeyValue(SystemAccess& system, RegistryRoot KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal) {
    RegistryKey key = 0;
    if (system.OpenKey(KeyRoot, KeyName, 0, kValueAccess, key) != kErrorSuccess) {
        KeyVal.clear();
        return false;
    }
    const OpenKeyGuard guard(system, key);

    std::array<unsigned char, kValueBufferSize> buffer{};
    std::uint32_t type = kRegNone;
    std::uint32_t size = 0;
    if (system.QueryValue(key, SubKeyRef, type, buffer, size) != kErrorSuccess ||
        size > buffer.size()) {
        KeyVal.clear();
        return false;
    }
    if (size == 0) throw RegistryValueWithoutData();

    // A text is usually stored with its terminating zero, sometimes without:
    // both give the same text.
    std::size_t length = size;
    if (buffer[length - 1] == 0) --length;

    if (type == kRegSz) {
        KeyVal.assign(reinterpret_cast<const char*>(buffer.data()), length);
    } else if (type == kRegDword) {
        KeyVal = DwordText(buffer.data());
    }
    return true;
}

bool FindAndStartSysInfo(SystemAccess& system) {
    try {
        std::string path;
        if (GetKeyValue(system, kHkeyLocalMachine, kSysInfoPathKey, kSysInfoPathValue, path)) {
            return system.StartProgram(path);
        }
        std::string folder;
        if (!GetKeyValue(system, kHkeyLocalMachine, kSysInfoFolderKey, kSysInfoFolderValue,
                         folder)) {
            return false;
        }
        const std::string program = folder + kSysInfoProgram;
        // Started quoted: the folder's path usually holds blanks ("Program
        // Files"), and unquoted the system would first try to start what
        // stands before the first blank ("C:\Program.exe"), not the file
        // just tested.
        return system.OrdinaryFileExists(program) && system.StartProgram('"' + program + '"');
    } catch (const RegistryValueWithoutData&) {
        return false;
    }
}

}  // namespace tempovex
