// The Win32 registry and shell layer against a real registry and file
// system: cross-built with mingw-w64 and run under wine in a prefix of the
// tests' own. There is no test framework for mingw here, so this is a plain
// driver: "win32_system_wine_test <case>" runs one case and exits with 0 when
// every check of it held.
// windows.h first: the other system headers build on it.
// clang-format off
#include <windows.h>
#include <sddl.h>
// clang-format on

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/platform/sys_info.h"
#include "win32/platform/win32_system.h"

using namespace tempovex;

namespace {

int failures = 0;

void Check(bool held, const char* what, int line) {
    if (held) return;
    ++failures;
    std::fprintf(stderr, "line %d: check failed: %s\n", line, what);
}
#define CHECK(condition) Check((condition), #condition, __LINE__)

template <typename A, typename B>
void CheckEqual(const A& actual, const B& expected, const char* what, int line) {
    if (actual == expected) return;
    ++failures;
    std::fprintf(stderr, "line %d: %s differs\n", line, what);
    if constexpr (std::is_convertible_v<A, std::string>) {
        std::fprintf(stderr, "  actual   \"%s\" (%zu characters)\n  expected \"%s\" (%zu)\n",
                     std::string(actual).c_str(), std::string(actual).size(),
                     std::string(expected).c_str(), std::string(expected).size());
    } else {
        std::fprintf(stderr, "  actual %ld, expected %ld\n", static_cast<long>(actual),
                     static_cast<long>(expected));
    }
}
#define CHECK_EQ(actual, expected) CheckEqual((actual), (expected), #actual, __LINE__)

// Every case writes below a key of its own.
const std::string kTestKey = "SOFTWARE\\Tempovex Tests";

std::string CaseKey(const char* name) {
    return kTestKey + "\\" + name;
}

// Creates the key afresh and returns it open for writing.
HKEY FreshKey(const std::string& name) {
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, name.c_str());
    HKEY key = nullptr;
    const LSTATUS status = RegCreateKeyExA(HKEY_LOCAL_MACHINE, name.c_str(), 0, nullptr, 0,
                                           KEY_ALL_ACCESS, nullptr, &key, nullptr);
    CHECK_EQ(status, ERROR_SUCCESS);
    return key;
}

void SetRaw(HKEY key, const char* value, DWORD type, const void* data, DWORD size) {
    CHECK_EQ(RegSetValueExA(key, value, 0, type, static_cast<const BYTE*>(data), size),
             ERROR_SUCCESS);
}

// The stored size, read back directly, to show what a case really stored.
DWORD StoredSize(HKEY key, const char* value) {
    DWORD size = 0;
    CHECK_EQ(RegQueryValueExA(key, value, nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
    return size;
}

std::string Folder(const std::string& name) {
    const std::string folder = ProgramFolder() + "\\scratch-" + name;
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

bool FileExists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void RemoveFile(const std::string& path) {
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(path.c_str());
}

// A started program runs on its own; its file shows up a little later.
bool WaitForFile(const std::string& path) {
    for (int i = 0; i < 200; ++i) {
        if (FileExists(path)) return true;
        Sleep(50);
    }
    return false;
}

std::string Child() {
    return ProgramFolder() + "\\wine_child.exe";
}

const std::string kPath = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";

// Texts with and without their terminating zero read the same.
void TextValues() {
    const std::string name = CaseKey("Texts");
    HKEY key = FreshKey(name);
    SetRaw(key, "WithZero", REG_SZ, kPath.c_str(), static_cast<DWORD>(kPath.size() + 1));
    // The byte after the counted data is not zero, so the system cannot add
    // a terminator of its own.
    const std::string unterminated = kPath + "X";
    SetRaw(key, "WithoutZero", REG_SZ, unterminated.c_str(), static_cast<DWORD>(kPath.size()));
    CHECK_EQ(StoredSize(key, "WithoutZero"), kPath.size());
    SetRaw(key, "OnlyZero", REG_SZ, "", 1);
    RegCloseKey(key);

    Win32System system;
    for (const char* value : {"WithZero", "WithoutZero"}) {
        std::string keyVal;
        CHECK(GetKeyValue(system, kHkeyLocalMachine, name, value, keyVal));
        CHECK_EQ(keyVal, kPath);
    }
    std::string keyVal = "old";
    CHECK(GetKeyValue(system, kHkeyLocalMachine, name, "OnlyZero", keyVal));
    CHECK_EQ(keyVal, std::string());
    // Names do not depend on letter case.
    CHECK(GetKeyValue(system, kHkeyLocalMachine, "software\\tempovex tests\\texts", "withzero",
                      keyVal));
    CHECK_EQ(keyVal, kPath);
}

// 1024 bytes fit the buffer; one more and the value counts as absent.
void BufferSize() {
    const std::string name = CaseKey("Sizes");
    HKEY key = FreshKey(name);
    const std::string fits(1023, 'f');
    const std::string tooLong(1024, 't');
    const std::string noZero = std::string(1024, 'n') + "X";
    SetRaw(key, "Fits", REG_SZ, fits.c_str(), 1024);
    SetRaw(key, "FitsWithoutZero", REG_SZ, noZero.c_str(), 1024);
    SetRaw(key, "TooLong", REG_SZ, tooLong.c_str(), 1025);
    CHECK_EQ(StoredSize(key, "FitsWithoutZero"), 1024u);
    RegCloseKey(key);

    Win32System system;
    std::string keyVal;
    CHECK(GetKeyValue(system, kHkeyLocalMachine, name, "Fits", keyVal));
    CHECK_EQ(keyVal, fits);
    CHECK(GetKeyValue(system, kHkeyLocalMachine, name, "FitsWithoutZero", keyVal));
    CHECK_EQ(keyVal, std::string(1024, 'n'));
    keyVal = "old";
    CHECK(!GetKeyValue(system, kHkeyLocalMachine, name, "TooLong", keyVal));
    CHECK_EQ(keyVal, std::string());

    // The status the lookup relies on, straight from the layer.
    RegistryKey open = 0;
    CHECK_EQ(system.OpenKey(kHkeyLocalMachine, name, 0, kKeyRead, open), kErrorSuccess);
    unsigned char buffer[1024] = {};
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    CHECK_EQ(system.QueryValue(open, "TooLong", type, buffer, size), kErrorMoreData);
    CHECK_EQ(size, 1025u);
    CHECK_EQ(system.CloseKey(open), kErrorSuccess);
}

void ValueWithoutData() {
    const std::string name = CaseKey("Empty");
    HKEY key = FreshKey(name);
    SetRaw(key, "Empty", REG_SZ, "", 0);
    CHECK_EQ(StoredSize(key, "Empty"), 0u);
    RegCloseKey(key);

    Win32System system;
    std::string keyVal = "old";
    bool raised = false;
    try {
        GetKeyValue(system, kHkeyLocalMachine, name, "Empty", keyVal);
    } catch (const RegistryValueWithoutData&) {
        raised = true;
    }
    CHECK(raised);
    CHECK_EQ(keyVal, "old");
}

void OtherTypes() {
    const std::string name = CaseKey("Types");
    HKEY key = FreshKey(name);
    const char expandable[] = "%SystemRoot%\\system32\\msinfo32.exe";
    SetRaw(key, "Expandable", REG_EXPAND_SZ, expandable, sizeof expandable);
    const DWORD number = 0x00010F00;
    SetRaw(key, "Number", REG_DWORD, &number, sizeof number);
    const unsigned char binary[] = {1, 2, 3};
    SetRaw(key, "Binary", REG_BINARY, binary, sizeof binary);
    RegCloseKey(key);

    Win32System system;
    std::string keyVal = "old";
    // Found, unexpanded and not taken as text: the text stays as it was.
    CHECK(GetKeyValue(system, kHkeyLocalMachine, name, "Expandable", keyVal));
    CHECK_EQ(keyVal, "old");
    CHECK(GetKeyValue(system, kHkeyLocalMachine, name, "Binary", keyVal));
    CHECK_EQ(keyVal, "old");
    CHECK(GetKeyValue(system, kHkeyLocalMachine, name, "Number", keyVal));
    CHECK_EQ(keyVal, "69376");
}

void MissingKeyOrValue() {
    const std::string name = CaseKey("Missing");
    HKEY key = FreshKey(name);
    RegCloseKey(key);

    Win32System system;
    std::string keyVal = "old";
    CHECK(!GetKeyValue(system, kHkeyLocalMachine, name, "NoSuchValue", keyVal));
    CHECK_EQ(keyVal, std::string());
    keyVal = "old";
    CHECK(!GetKeyValue(system, kHkeyLocalMachine, name + "\\NoSuchKey", "Value", keyVal));
    CHECK_EQ(keyVal, std::string());
    // Only the predefined roots are accepted as roots.
    RegistryKey open = 0;
    CHECK_EQ(system.OpenKey(0x12345678, "SOFTWARE", 0, kKeyRead, open), kErrorInvalidHandle);
}

// A key whose access list grants everyone reading only, as HKEY_LOCAL_MACHINE
// is for a user who is not an administrator. Opening it with the write rights
// of 0x2003F is refused; the read-only mask the lookup uses is not.
void ReadOnlyKey() {
    // A name of its own each run: the key cannot be deleted once it is read-only.
    const std::string name = CaseKey("ReadOnly") + std::to_string(GetCurrentProcessId()) + "-" +
                             std::to_string(GetTickCount64());
    HKEY key = FreshKey(name);
    SetRaw(key, "PATH", REG_SZ, kPath.c_str(), static_cast<DWORD>(kPath.size() + 1));
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    CHECK(ConvertStringSecurityDescriptorToSecurityDescriptorA("D:P(A;;KR;;;WD)", SDDL_REVISION_1,
                                                               &descriptor, nullptr));
    CHECK_EQ(RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor), ERROR_SUCCESS);
    LocalFree(descriptor);
    RegCloseKey(key);

    HKEY writable = nullptr;
    CHECK_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, name.c_str(), 0, kKeyReadWrite, &writable),
             ERROR_ACCESS_DENIED);
    if (writable) RegCloseKey(writable);

    Win32System system;
    std::string keyVal;
    CHECK(GetKeyValue(system, kHkeyLocalMachine, name, "PATH", keyVal));
    CHECK_EQ(keyVal, kPath);
}

void OrdinaryFiles() {
    const std::string folder = Folder("files");
    const std::string plain = folder + "\\MSINFO32.EXE";
    const std::string hidden = folder + "\\hidden.exe";
    const std::string system = folder + "\\system.exe";
    for (const std::string& path : {plain, hidden, system}) {
        RemoveFile(path);
        CopyFileA(Child().c_str(), path.c_str(), FALSE);
    }
    CHECK(SetFileAttributesA(hidden.c_str(), FILE_ATTRIBUTE_HIDDEN));
    CHECK(SetFileAttributesA(system.c_str(), FILE_ATTRIBUTE_SYSTEM));

    Win32System layer;
    CHECK(layer.OrdinaryFileExists(plain));
    // Letter case does not matter to the file system of Windows.
    CHECK(layer.OrdinaryFileExists(folder + "\\msinfo32.exe"));
    CHECK(!layer.OrdinaryFileExists(folder));
    CHECK(!layer.OrdinaryFileExists(folder + "\\missing.exe"));
    CHECK(!layer.OrdinaryFileExists(folder + "\\no folder\\MSINFO32.EXE"));
    CHECK(!layer.OrdinaryFileExists(""));
    // Only where the file system keeps the attributes can the test tell.
    if (GetFileAttributesA(hidden.c_str()) & FILE_ATTRIBUTE_HIDDEN) {
        CHECK(!layer.OrdinaryFileExists(hidden));
    } else {
        std::fprintf(stderr, "note: the hidden attribute did not stick; not checked\n");
    }
    if (GetFileAttributesA(system.c_str()) & FILE_ATTRIBUTE_SYSTEM) {
        CHECK(!layer.OrdinaryFileExists(system));
    } else {
        std::fprintf(stderr, "note: the system attribute did not stick; not checked\n");
    }
}

void StartPrograms() {
    const std::string folder = Folder("start");
    const std::string mark = folder + "\\mark.txt";
    RemoveFile(mark);

    Win32System system;
    CHECK(system.StartProgram("\"" + Child() + "\" \"" + mark + "\""));
    CHECK(WaitForFile(mark));
    CHECK(!system.StartProgram(""));
    CHECK(!system.StartProgram("   "));
    CHECK(!system.StartProgram(folder + "\\missing.exe"));
    CHECK(!system.StartProgram(folder));
}

// The first location: its path is started without any file test.
void SysInfoFromThePath() {
    const std::string folder = Folder("path");
    const std::string mark = folder + "\\mark.txt";
    RemoveFile(mark);
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, kSysInfoFolderKey);
    HKEY key = FreshKey(kSysInfoPathKey);
    const std::string command = "\"" + Child() + "\" \"" + mark + "\"";
    SetRaw(key, kSysInfoPathValue, REG_SZ, command.c_str(), static_cast<DWORD>(command.size()));

    Win32System system;
    CHECK(FindAndStartSysInfo(system));
    CHECK(WaitForFile(mark));

    // A path that names nothing fails to start, and the second location is
    // not tried even when it would answer.
    const std::string missing = folder + "\\missing.exe";
    SetRaw(key, kSysInfoPathValue, REG_SZ, missing.c_str(), static_cast<DWORD>(missing.size() + 1));
    HKEY second = FreshKey(kSysInfoFolderKey);
    SetRaw(second, kSysInfoFolderValue, REG_SZ, folder.c_str(),
           static_cast<DWORD>(folder.size() + 1));
    RegCloseKey(second);
    CopyFileA(Child().c_str(), (folder + "\\MSINFO32.EXE").c_str(), FALSE);
    CHECK(!FindAndStartSysInfo(system));

    // A path without data ends the search as well.
    SetRaw(key, kSysInfoPathValue, REG_SZ, "", 0);
    CHECK(!FindAndStartSysInfo(system));
    RegCloseKey(key);
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, kSysInfoPathKey);
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, kSysInfoFolderKey);
}

// The second location: MSINFO32.EXE in the folder it names, when the file is
// an ordinary one. The folder's name has a blank, and a program stands where
// an unquoted start would look first ("scratch-shared.exe" before
// "scratch-shared tools\\MSINFO32.EXE"): only the file tested may start.
void SysInfoFromTheFolder() {
    const std::string folder = Folder("shared tools");
    const std::string program = folder + "\\MSINFO32.EXE";
    const std::string decoy = ProgramFolder() + "\\scratch-shared.exe";
    CHECK(CopyFileA(Child().c_str(), decoy.c_str(), FALSE));
    // The program leaves its file in the working folder it inherits.
    CHECK(SetCurrentDirectoryA(folder.c_str()));
    const std::string mark = folder + "\\started.txt";
    RemoveFile(mark);
    RemoveFile(program);
    // A too long PATH counts as absent and leads on to the folder.
    HKEY first = FreshKey(kSysInfoPathKey);
    const std::string tooLong(1100, 'p');
    SetRaw(first, kSysInfoPathValue, REG_SZ, tooLong.c_str(),
           static_cast<DWORD>(tooLong.size() + 1));
    RegCloseKey(first);
    HKEY key = FreshKey(kSysInfoFolderKey);
    SetRaw(key, kSysInfoFolderValue, REG_SZ, folder.c_str(), static_cast<DWORD>(folder.size() + 1));
    RegCloseKey(key);

    Win32System system;
    CHECK(!FindAndStartSysInfo(system));
    CHECK(!FileExists(mark));

    CHECK(CopyFileA(Child().c_str(), program.c_str(), FALSE));
    CHECK(FindAndStartSysInfo(system));
    CHECK(WaitForFile(mark));

    RemoveFile(mark);
    CHECK(SetFileAttributesA(program.c_str(), FILE_ATTRIBUTE_HIDDEN));
    if (GetFileAttributesA(program.c_str()) & FILE_ATTRIBUTE_HIDDEN) {
        CHECK(!FindAndStartSysInfo(system));
    }
    RemoveFile(program);
    RemoveFile(decoy);
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, kSysInfoPathKey);
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, kSysInfoFolderKey);
}

// ShellExecuteA opens what it is given in the program's own folder: a
// program that leaves its file in its working folder shows it.
void OpenLinkInTheProgramFolder() {
    const std::string elsewhere = Folder("elsewhere");
    CHECK(SetCurrentDirectoryA(elsewhere.c_str()));
    const std::string mark = ProgramFolder() + "\\started.txt";
    RemoveFile(mark);
    RemoveFile(elsewhere + "\\started.txt");

    Win32System system;
    system.OpenLink(Child(), 0);
    CHECK(WaitForFile(mark));
    CHECK(!FileExists(elsewhere + "\\started.txt"));
    RemoveFile(mark);
}

struct Case {
    const char* name;
    void (*run)();
};

const Case kCases[] = {
    {"text_values", TextValues},
    {"buffer_size", BufferSize},
    {"value_without_data", ValueWithoutData},
    {"other_types", OtherTypes},
    {"missing_key_or_value", MissingKeyOrValue},
    {"read_only_key", ReadOnlyKey},
    {"ordinary_files", OrdinaryFiles},
    {"start_programs", StartPrograms},
    {"sysinfo_from_the_path", SysInfoFromThePath},
    {"sysinfo_from_the_folder", SysInfoFromTheFolder},
    {"open_link_in_the_program_folder", OpenLinkInTheProgramFolder},
};

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: win32_system_wine_test <case>; cases:\n");
        for (const Case& c : kCases) std::fprintf(stderr, "  %s\n", c.name);
        return 2;
    }
    for (const Case& c : kCases) {
        if (std::strcmp(argv[1], c.name) != 0) continue;
        c.run();
        std::fprintf(stderr, "%s: %s\n", c.name, failures == 0 ? "passed" : "FAILED");
        return failures == 0 ? 0 : 1;
    }
    std::fprintf(stderr, "no case named %s\n", argv[1]);
    return 2;
}
