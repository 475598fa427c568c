#include "win32/platform/win32_system.h"

// windows.h first: the other system headers build on it.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <string>
#include <vector>

namespace tempovex {

namespace {

// Only the predefined roots are handles; any other number is refused rather
// than passed to the system as a pointer.
HKEY RootHandle(RegistryRoot root) {
    switch (root) {
        case kHkeyClassesRoot:
            return HKEY_CLASSES_ROOT;
        case kHkeyCurrentUser:
            return HKEY_CURRENT_USER;
        case kHkeyLocalMachine:
            return HKEY_LOCAL_MACHINE;
        case kHkeyUsers:
            return HKEY_USERS;
        case kHkeyCurrentConfig:
            return HKEY_CURRENT_CONFIG;
        default:
            return nullptr;
    }
}

HKEY KeyHandle(RegistryKey key) {
    return reinterpret_cast<HKEY>(key);
}

}  // namespace

long Win32System::OpenKey(RegistryRoot KeyRoot, const std::string& KeyName, std::uint32_t options,
                          std::uint32_t access, RegistryKey& key) {
    const HKEY root = RootHandle(KeyRoot);
    if (!root) return kErrorInvalidHandle;
    HKEY opened = nullptr;
    const LSTATUS status = RegOpenKeyExA(root, KeyName.c_str(), options, access, &opened);
    if (status == ERROR_SUCCESS) key = reinterpret_cast<RegistryKey>(opened);
    return status;
}

long Win32System::QueryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                             std::span<unsigned char> data, std::uint32_t& size) {
    DWORD valueType = REG_NONE;
    DWORD valueSize = static_cast<DWORD>(data.size());
    const LSTATUS status = RegQueryValueExA(KeyHandle(key), valueName.c_str(), nullptr, &valueType,
                                            data.data(), &valueSize);
    type = valueType;
    size = valueSize;
    return status;
}

long Win32System::CloseKey(RegistryKey key) {
    return RegCloseKey(KeyHandle(key));
}

bool Win32System::OrdinaryFileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    constexpr DWORD kNotOrdinary =
        FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    return (attributes & kNotOrdinary) == 0;
}

bool Win32System::StartProgram(const std::string& commandLine) {
    // CreateProcessA may write into the command line, so it gets a copy; the
    // system reads it up to the first zero character.
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return false;
    }
    // The program runs on its own; its handles are not needed.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

void Win32System::OpenLink(const std::string& link, std::uintptr_t owner) {
    const std::string folder = ProgramFolder();
    ShellExecuteA(reinterpret_cast<HWND>(owner), "Open", link.c_str(), nullptr,
                  folder.empty() ? nullptr : folder.c_str(), SW_SHOWNORMAL);
}

std::string ProgramFolder() {
    std::vector<char> path(MAX_PATH);
    for (;;) {
        const DWORD length =
            GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            std::string full(path.data(), length);
            const std::size_t slash = full.find_last_of("\\/");
            return slash == std::string::npos ? std::string() : full.substr(0, slash);
        }
        // Cut to the buffer: try again with a larger one.
        if (path.size() >= 32768) return {};
        path.resize(path.size() * 2);
    }
}

}  // namespace tempovex
