// The Win32 registry and shell layer against a real registry and file
// system: cross-built with mingw-w64 and run under wine in a prefix of the
// tests' own, one case a process.
// windows.h first: the other system headers build on it.
// clang-format off
#include <windows.h>
#include <sddl.h>
// clang-format on

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/platform/sys_info.h"
#include "win32/platform/win32_system.h"

using namespace tempovex;

namespace {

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
    EXPECT_EQ(status, ERROR_SUCCESS);
    return key;
}

void SetRaw(HKEY key, const char* value, DWORD type, const void* data, DWORD size) {
    EXPECT_EQ(RegSetValueExA(key, value, 0, type, static_cast<const BYTE*>(data), size),
              ERROR_SUCCESS);
}

// The stored size, read back directly, to show what a case really stored.
DWORD StoredSize(HKEY key, const char* value) {
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExA(key, value, nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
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
TEST(Registry, TextValues) {
    const std::string name = CaseKey("Texts");
    HKEY key = FreshKey(name);
    SetRaw(key, "WithZero", REG_SZ, kPath.c_str(), static_cast<DWORD>(kPath.size() + 1));
    // The byte after the counted data is not zero, so the system cannot add
    // a terminator of its own.
    const std::string unterminated = kPath + "X";
    SetRaw(key, "WithoutZero", REG_SZ, unterminated.c_str(), static_cast<DWORD>(kPath.size()));
    EXPECT_EQ(StoredSize(key, "WithoutZero"), kPath.size());
    SetRaw(key, "OnlyZero", REG_SZ, "", 1);
    RegCloseKey(key);

    Win32System system;
    for (const char* value : {"WithZero", "WithoutZero"}) {
        std::string keyVal;
        EXPECT_TRUE(GetKeyValue(system, kHkeyLocalMachine, name, value, keyVal));
        EXPECT_EQ(keyVal, kPath);
    }
    std::string keyVal = "old";
    EXPECT_TRUE(GetKeyValue(system, kHkeyLocalMachine, name, "OnlyZero", keyVal));
    EXPECT_EQ(keyVal, std::string());
    // Names do not depend on letter case.
    EXPECT_TRUE(GetKeyValue(system, kHkeyLocalMachine, "software\\tempovex tests\\texts",
                            "withzero", keyVal));
    EXPECT_EQ(keyVal, kPath);
}

// 1024 bytes fit the buffer; one more and the value counts as absent.
TEST(Registry, BufferSize) {
    const std::string name = CaseKey("Sizes");
    HKEY key = FreshKey(name);
    const std::string fits(1023, 'f');
    const std::string tooLong(1024, 't');
    const std::string noZero = std::string(1024, 'n') + "X";
    SetRaw(key, "Fits", REG_SZ, fits.c_str(), 1024);
    SetRaw(key, "FitsWithoutZero", REG_SZ, noZero.c_str(), 1024);
    SetRaw(key, "TooLong", REG_SZ, tooLong.c_str(), 1025);
    EXPECT_EQ(StoredSize(key, "FitsWithoutZero"), 1024u);
    RegCloseKey(key);

    Win32System system;
    std::string keyVal;
    EXPECT_TRUE(GetKeyValue(system, kHkeyLocalMachine, name, "Fits", keyVal));
    EXPECT_EQ(keyVal, fits);
    EXPECT_TRUE(GetKeyValue(system, kHkeyLocalMachine, name, "FitsWithoutZero", keyVal));
    EXPECT_EQ(keyVal, std::string(1024, 'n'));
    keyVal = "old";
    EXPECT_FALSE(GetKeyValue(system, kHkeyLocalMachine, name, "TooLong", keyVal));
    EXPECT_EQ(keyVal, std::string());

    // The status the lookup relies on, straight from the layer.
    RegistryKey open = 0;
    EXPECT_EQ(system.OpenKey(kHkeyLocalMachine, name, 0, kKeyRead, open), kErrorSuccess);
    unsigned char buffer[1024] = {};
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    EXPECT_EQ(system.QueryValue(open, "TooLong", type, buffer, size), kErrorMoreData);
    EXPECT_EQ(size, 1025u);
    EXPECT_EQ(system.CloseKey(open), kErrorSuccess);
}

TEST(Registry, ValueWithoutData) {
    const std::string name = CaseKey("Empty");
    HKEY key = FreshKey(name);
    SetRaw(key, "Empty", REG_SZ, "", 0);
    EXPECT_EQ(StoredSize(key, "Empty"), 0u);
    RegCloseKey(key);

    Win32System system;
    std::string keyVal = "old";
    EXPECT_THROW(GetKeyValue(system, kHkeyLocalMachine, name, "Empty", keyVal),
                 RegistryValueWithoutData);
    EXPECT_EQ(keyVal, "old");
}

TEST(Registry, OtherTypes) {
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
    EXPECT_TRUE(GetKeyValue(system, kHkeyLocalMachine, name, "Expandable", keyVal));
    EXPECT_EQ(keyVal, "old");
    EXPECT_TRUE(GetKeyValue(system, kHkeyLocalMachine, name, "Binary", keyVal));
    EXPECT_EQ(keyVal, "old");
    EXPECT_TRUE(GetKeyValue(system, kHkeyLocalMachine, name, "Number", keyVal));
    EXPECT_EQ(keyVal, "69376");
}

TEST(Registry, MissingKeyOrValue) {
    const std::string name = CaseKey("Missing");
    HKEY key = FreshKey(name);
    RegCloseKey(key);

    Win32System system;
    std::string keyVal = "old";
    EXPECT_FALSE(GetKeyValue(system, kHkeyLocalMachine, name, "NoSuchValue", keyVal));
    EXPECT_EQ(keyVal, std::string());
    keyVal = "old";
    EXPECT_FALSE(GetKeyValue(system, kHkeyLocalMachine, name + "\\NoSuchKey", "Value", keyVal));
    EXPECT_EQ(keyVal, std::string());
    // Only the predefined roots are accepted as roots.
    RegistryKey open = 0;
    EXPECT_EQ(system.OpenKey(0x12345678, "SOFTWARE", 0, kKeyRead, open), kErrorInvalidHandle);
}

// A key whose access list grants everyone reading only, as HKEY_LOCAL_MACHINE
// is for a user who is not an administrator. Opening it with the write rights
// of 0x2003F is refused; the read-only mask the lookup uses is not.
TEST(Registry, ReadOnlyKey) {
    // A name of its own each run: the key cannot be deleted once it is read-only.
    const std::string name = CaseKey("ReadOnly") + std::to_string(GetCurrentProcessId()) + "-" +
                             std::to_string(GetTickCount64());
    HKEY key = FreshKey(name);
    SetRaw(key, "PATH", REG_SZ, kPath.c_str(), static_cast<DWORD>(kPath.size() + 1));
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    EXPECT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorA(
        "D:P(A;;KR;;;WD)", SDDL_REVISION_1, &descriptor, nullptr));
    EXPECT_EQ(RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor), ERROR_SUCCESS);
    LocalFree(descriptor);
    RegCloseKey(key);

    HKEY writable = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, name.c_str(), 0, kKeyReadWrite, &writable),
              ERROR_ACCESS_DENIED);
    if (writable) RegCloseKey(writable);

    Win32System system;
    std::string keyVal;
    EXPECT_TRUE(GetKeyValue(system, kHkeyLocalMachine, name, "PATH", keyVal));
    EXPECT_EQ(keyVal, kPath);
}

TEST(Shell, OrdinaryFiles) {
    const std::string folder = Folder("files");
    const std::string plain = folder + "\\MSINFO32.EXE";
    const std::string hidden = folder + "\\hidden.exe";
    const std::string system = folder + "\\system.exe";
    for (const std::string& path : {plain, hidden, system}) {
        RemoveFile(path);
        CopyFileA(Child().c_str(), path.c_str(), FALSE);
    }
    EXPECT_TRUE(SetFileAttributesA(hidden.c_str(), FILE_ATTRIBUTE_HIDDEN));
    EXPECT_TRUE(SetFileAttributesA(system.c_str(), FILE_ATTRIBUTE_SYSTEM));

    Win32System layer;
    EXPECT_TRUE(layer.OrdinaryFileExists(plain));
    // Letter case does not matter to the file system of Windows.
    EXPECT_TRUE(layer.OrdinaryFileExists(folder + "\\msinfo32.exe"));
    EXPECT_FALSE(layer.OrdinaryFileExists(folder));
    EXPECT_FALSE(layer.OrdinaryFileExists(folder + "\\missing.exe"));
    EXPECT_FALSE(layer.OrdinaryFileExists(folder + "\\no folder\\MSINFO32.EXE"));
    EXPECT_FALSE(layer.OrdinaryFileExists(""));
    // Only where the file system keeps the attributes can the test tell.
    if (GetFileAttributesA(hidden.c_str()) & FILE_ATTRIBUTE_HIDDEN) {
        EXPECT_FALSE(layer.OrdinaryFileExists(hidden));
    } else {
        std::fprintf(stderr, "note: the hidden attribute did not stick; not checked\n");
    }
    if (GetFileAttributesA(system.c_str()) & FILE_ATTRIBUTE_SYSTEM) {
        EXPECT_FALSE(layer.OrdinaryFileExists(system));
    } else {
        std::fprintf(stderr, "note: the system attribute did not stick; not checked\n");
    }
}

TEST(Shell, StartPrograms) {
    const std::string folder = Folder("start");
    const std::string mark = folder + "\\mark.txt";
    RemoveFile(mark);

    Win32System system;
    EXPECT_TRUE(system.StartProgram("\"" + Child() + "\" \"" + mark + "\""));
    EXPECT_TRUE(WaitForFile(mark));
    EXPECT_FALSE(system.StartProgram(""));
    EXPECT_FALSE(system.StartProgram("   "));
    EXPECT_FALSE(system.StartProgram(folder + "\\missing.exe"));
    EXPECT_FALSE(system.StartProgram(folder));
}

// The first location: its path is started without any file test.
TEST(SysInfoLocations, FromThePath) {
    const std::string folder = Folder("path");
    const std::string mark = folder + "\\mark.txt";
    RemoveFile(mark);
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, kSysInfoFolderKey);
    HKEY key = FreshKey(kSysInfoPathKey);
    const std::string command = "\"" + Child() + "\" \"" + mark + "\"";
    SetRaw(key, kSysInfoPathValue, REG_SZ, command.c_str(), static_cast<DWORD>(command.size()));

    Win32System system;
    EXPECT_TRUE(FindAndStartSysInfo(system));
    EXPECT_TRUE(WaitForFile(mark));

    // A path that names nothing fails to start, and the second location is
    // not tried even when it would answer.
    const std::string missing = folder + "\\missing.exe";
    SetRaw(key, kSysInfoPathValue, REG_SZ, missing.c_str(), static_cast<DWORD>(missing.size() + 1));
    HKEY second = FreshKey(kSysInfoFolderKey);
    SetRaw(second, kSysInfoFolderValue, REG_SZ, folder.c_str(),
           static_cast<DWORD>(folder.size() + 1));
    RegCloseKey(second);
    CopyFileA(Child().c_str(), (folder + "\\MSINFO32.EXE").c_str(), FALSE);
    EXPECT_FALSE(FindAndStartSysInfo(system));

    // A path without data ends the search as well.
    SetRaw(key, kSysInfoPathValue, REG_SZ, "", 0);
    EXPECT_FALSE(FindAndStartSysInfo(system));
    RegCloseKey(key);
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, kSysInfoPathKey);
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, kSysInfoFolderKey);
}

// The second location: MSINFO32.EXE in the folder it names, when the file is
// an ordinary one. The folder's name has a blank, and a program stands where
// an unquoted start would look first ("scratch-shared.exe" before
// "scratch-shared tools\\MSINFO32.EXE"): only the file tested may start.
TEST(SysInfoLocations, FromTheFolder) {
    const std::string folder = Folder("shared tools");
    const std::string program = folder + "\\MSINFO32.EXE";
    const std::string decoy = ProgramFolder() + "\\scratch-shared.exe";
    EXPECT_TRUE(CopyFileA(Child().c_str(), decoy.c_str(), FALSE));
    // The program leaves its file in the working folder it inherits.
    EXPECT_TRUE(SetCurrentDirectoryA(folder.c_str()));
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
    EXPECT_FALSE(FindAndStartSysInfo(system));
    EXPECT_FALSE(FileExists(mark));

    EXPECT_TRUE(CopyFileA(Child().c_str(), program.c_str(), FALSE));
    EXPECT_TRUE(FindAndStartSysInfo(system));
    EXPECT_TRUE(WaitForFile(mark));

    RemoveFile(mark);
    EXPECT_TRUE(SetFileAttributesA(program.c_str(), FILE_ATTRIBUTE_HIDDEN));
    if (GetFileAttributesA(program.c_str()) & FILE_ATTRIBUTE_HIDDEN) {
        EXPECT_FALSE(FindAndStartSysInfo(system));
    }
    RemoveFile(program);
    RemoveFile(decoy);
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, kSysInfoPathKey);
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, kSysInfoFolderKey);
}

// ShellExecuteA opens what it is given in the program's own folder: a
// program that leaves its file in its working folder shows it.
TEST(Shell, OpenLinkInTheProgramFolder) {
    const std::string elsewhere = Folder("elsewhere");
    EXPECT_TRUE(SetCurrentDirectoryA(elsewhere.c_str()));
    const std::string mark = ProgramFolder() + "\\started.txt";
    RemoveFile(mark);
    RemoveFile(elsewhere + "\\started.txt");

    Win32System system;
    system.OpenLink(Child(), 0);
    EXPECT_TRUE(WaitForFile(mark));
    EXPECT_FALSE(FileExists(elsewhere + "\\started.txt"));
    RemoveFile(mark);
}

}  // namespace
