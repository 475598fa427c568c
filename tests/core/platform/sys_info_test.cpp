// GetKeyValue, the lookup of the system information program and the mail
// link, on the registry held in memory.
#include "core/platform/sys_info.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/platform/mail_link.h"
#include "core/platform/memory_system.h"

using namespace tempovex;

namespace {

constexpr RegistryRoot kRoot = kHkeyLocalMachine;
const std::string kKey = "SOFTWARE\\Tempovex Tests\\Values";
const std::string kPath = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";

// Copies the characters as they are and adds no closing zero, so a row that wants one has to
// append it.
std::vector<unsigned char> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// The value "Value" under kKey, as a test row sets it up.
struct StoredValue {
    std::uint32_t type;
    std::vector<unsigned char> data;
};

// One stored value and what GetKeyValue makes of it. The text is given before and after the call
// because the function may replace it, empty it or leave it alone, and "old" as the starting text
// tells the last two apart.
struct ValueCase {
    const char* name;
    std::optional<StoredValue> value;  // nothing: the key holds no such value
    std::string entryText;             // KeyVal before the call
    bool found;
    std::string text;  // KeyVal after the call
};

// Failure messages name the row.
void PrintTo(const ValueCase& row, std::ostream* out) {
    *out << row.name;
}

// Adds nothing to the base; it only ties the rows of ValueCase to the TEST_P below.
class GetKeyValueTest : public testing::TestWithParam<ValueCase> {};

// The key exists for each row, and only the value may be missing. Besides the answer and the text,
// the test checks that no key handle stays open and that the key was opened once with exactly the
// expected arguments.
TEST_P(GetKeyValueTest, ReadsTheValueAndClosesTheKey) {
    const ValueCase& row = GetParam();
    MemorySystem system;
    system.Registry().AddKey(kRoot, kKey);
    if (row.value)
        system.Registry().SetValue(kRoot, kKey, "Value", row.value->type, row.value->data);

    std::string keyVal = row.entryText;
    EXPECT_EQ(GetKeyValue(system, kRoot, kKey, "Value", keyVal), row.found);
    EXPECT_EQ(keyVal, row.text);
    EXPECT_EQ(system.OpenKeyCount(), 0u);
    // ASSERT and not EXPECT, because the next line reads element 0, which an empty list does not
    // have.
    ASSERT_EQ(system.KeyOpenings().size(), 1u);
    // The access is written as a number, so a changed constant in the code under test would show
    // up here.
    EXPECT_EQ(system.KeyOpenings()[0], (MemorySystem::KeyOpening{kRoot, kKey, 0, 0x20019}));
}

// Lays a number out with its lowest byte first, as the registry stores a DWORD. 0x00010F00 becomes
// 00 0F 01 00, so a reader that stopped at a zero byte would lose the value, which is 69376.
std::vector<unsigned char> Dword(std::uint32_t v) {
    return {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
            static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
}

// These two lengths probe the limit of 1024 bytes: 1023 characters with a zero fill it, 1024
// without one fill it too, and 1024 with a zero are one byte over and count as not found.
const std::string k1023(1023, 'a');
const std::string k1024(1024, 'b');

// The rows fall into three outcomes. Text and numbers are found and replace the old text, a
// missing or too long value is not found and empties it, and other types are found but do not
// touch it. The lambda at the end turns each name into part of the test's name, so names must be
// unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Values, GetKeyValueTest,
    testing::Values(
        ValueCase{"TextWithItsZero", StoredValue{kRegSz, Bytes(kPath + '\0')}, "", true, kPath},
        ValueCase{"TextWithoutItsZero", StoredValue{kRegSz, Bytes(kPath)}, "", true, kPath},
        // Only one trailing zero is cut.
        ValueCase{"TextWithTwoZeros", StoredValue{kRegSz, Bytes("C:\\a" + std::string(2, '\0'))},
                  "", true, std::string("C:\\a\0", 5)},
        ValueCase{"OneCharacter", StoredValue{kRegSz, Bytes("x")}, "", true, "x"},
        ValueCase{"OnlyTheZero", StoredValue{kRegSz, {0}}, "old", true, ""},
        ValueCase{"FillsTheBufferWithItsZero", StoredValue{kRegSz, Bytes(k1023 + '\0')}, "", true,
                  k1023},
        ValueCase{"FillsTheBufferWithoutAZero", StoredValue{kRegSz, Bytes(k1024)}, "", true, k1024},
        ValueCase{"OneByteTooLong", StoredValue{kRegSz, Bytes(k1024 + '\0')}, "old", false, ""},
        ValueCase{"MissingValue", std::nullopt, "old", false, ""},
        ValueCase{"Number", StoredValue{kRegDword, Dword(0x1F)}, "", true, "31"},
        ValueCase{"NumberWithAZeroByteInside", StoredValue{kRegDword, Dword(0x00010F00)}, "", true,
                  "69376"},
        ValueCase{"LargestNumber", StoredValue{kRegDword, Dword(0xFFFFFFFF)}, "", true,
                  "4294967295"},
        ValueCase{"ShortNumber", StoredValue{kRegDword, {0x05}}, "", true, "5"},
        // Other types are found but leave the text as it was.
        ValueCase{"ExpandableText", StoredValue{kRegExpandSz, Bytes("%windir%\\x.exe\0")}, "old",
                  true, "old"},
        ValueCase{"Binary", StoredValue{kRegBinary, {1, 2, 3}}, "", true, ""}),
    [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

// A missing key gives the same answer as a missing value: false and an emptied text, with no
// handle left open.
TEST(GetKeyValue, MissingKeyEmptiesTheTextAndOpensNothing) {
    MemorySystem system;
    std::string keyVal = "old";
    EXPECT_FALSE(GetKeyValue(system, kRoot, kKey, "Value", keyVal));
    EXPECT_EQ(keyVal, "");
    EXPECT_EQ(system.OpenKeyCount(), 0u);
}

// The same key and value name exist, but under the current user. The lookup has to respect the
// root it is given.
TEST(GetKeyValue, KeyUnderAnotherRootIsNotFound) {
    MemorySystem system;
    system.Registry().SetText(kHkeyCurrentUser, kKey, "Value", kPath);
    std::string keyVal;
    EXPECT_FALSE(GetKeyValue(system, kRoot, kKey, "Value", keyVal));
}

// A value of zero bytes is neither found nor missing: the lookup throws and leaves the caller's
// text at "old", while a missing value empties it. The key has to be closed on this way out too.
// Each type gets its own system, so the count of open keys starts from zero.
TEST(GetKeyValue, ValueWithoutDataRaisesAndStillClosesTheKey) {
    for (const std::uint32_t type : {kRegSz, kRegDword, kRegExpandSz}) {
        MemorySystem system;
        system.Registry().SetValue(kRoot, kKey, "Value", type, {});
        std::string keyVal = "old";
        EXPECT_THROW(GetKeyValue(system, kRoot, kKey, "Value", keyVal), RegistryValueWithoutData)
            << "type " << type;
        EXPECT_EQ(keyVal, "old");
        EXPECT_EQ(system.OpenKeyCount(), 0u);
    }
}

// A key whose access list grants reading only, as HKEY_LOCAL_MACHINE is for
// a user who is not an administrator: asking for write rights too would fail.
TEST(GetKeyValue, ReadsAKeyThatGrantsOnlyReading) {
    MemorySystem system;
    // The key is created with its limited access first, and the value is put into it afterwards.
    system.Registry().AddKey(kRoot, kKey, kKeyRead);
    system.Registry().SetText(kRoot, kKey, "Value", kPath);
    std::string keyVal;
    EXPECT_TRUE(GetKeyValue(system, kRoot, kKey, "Value", keyVal));
    EXPECT_EQ(keyVal, kPath);

    RegistryKey key = 0;
    // Proves that the key does refuse wider access. Without this check the success above could
    // also come from a key that grants everything.
    EXPECT_EQ(system.OpenKey(kRoot, kKey, 0, kKeyReadWrite, key), kErrorAccessDenied);
}

// The lookup of StartSysInfo, step by step.
struct LookupCase {
    const char* name;
    // Prepares registry, files and startable programs on an empty system before the search runs.
    std::function<void(MemorySystem&)> setUp;
    bool started;
    // The exact commands, in order, whether or not they started.
    std::vector<std::string> startsTried;
    std::vector<std::string> filesTested;
    // Counts attempts, including those on keys that do not exist: 1 means the search ended with
    // the path key, 2 that it went on to the folder key.
    std::size_t keysOpened;
};

const std::string kFolder = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo";
const std::string kFolderProgram = kFolder + "\\MSINFO32.EXE";
// The folder's program is started quoted, because its path holds blanks.
const std::string kFolderCommand = '"' + kFolderProgram + '"';

// With startable false the registry names the program, but the system will not start it.
void SetPath(MemorySystem& s, bool startable = true) {
    s.Registry().SetText(kRoot, kSysInfoPathKey, kSysInfoPathValue, kPath);
    if (startable) s.AllowStart(kPath);
}
// The file is registered under its plain path and the start is allowed for the quoted one, so a
// search that mixed up the two forms would fail either the file test or the start.
void SetFolder(MemorySystem& s, bool withFile = true) {
    s.Registry().SetText(kRoot, kSysInfoFolderKey, kSysInfoFolderValue, kFolder, false);
    if (withFile) {
        s.AddOrdinaryFile(kFolderProgram);
        s.AllowStart(kFolderCommand);
    }
}

void PrintTo(const LookupCase& row, std::ostream* out) {
    *out << row.name;
}

class StartSysInfoLookupTest : public testing::TestWithParam<LookupCase> {};

// Compares the whole trail of the search and not just its answer, since two different routes can
// both end in true. The lists must match exactly, so an extra file test or a second start fails
// the row.
TEST_P(StartSysInfoLookupTest, FindsAndStartsTheProgram) {
    const LookupCase& row = GetParam();
    MemorySystem system;
    row.setUp(system);
    EXPECT_EQ(FindAndStartSysInfo(system), row.started);
    EXPECT_EQ(system.StartsTried(), row.startsTried);
    EXPECT_EQ(system.FilesTested(), row.filesTested);
    EXPECT_EQ(system.KeyOpenings().size(), row.keysOpened);
    EXPECT_EQ(system.OpenKeyCount(), 0u);
    // Holds for each attempt to open a key, the failed ones included: local machine only, and no
    // more than reading.
    for (const auto& opening : system.KeyOpenings()) {
        EXPECT_EQ(opening.root, kHkeyLocalMachine);
        EXPECT_EQ(opening.access, kKeyRead);
    }
}

// The path value is asked first, and the folder only when GetKeyValue reports the path as not
// found. A path that is found, even one that will not start, ends the search. So does a value
// without data: the exception GetKeyValue throws for it comes out of FindAndStartSysInfo as a
// plain false.
INSTANTIATE_TEST_SUITE_P(
    Locations, StartSysInfoLookupTest,
    testing::Values(
        LookupCase{"PathStartsDirectly", [](MemorySystem& s) { SetPath(s); }, true, {kPath}, {}, 1},
        LookupCase{"PathWinsOverTheFolder",
                   [](MemorySystem& s) {
                       // Both locations would work; one opened key and one start show that the
                       // folder was not even looked up.
                       SetPath(s);
                       SetFolder(s);
                   },
                   true,
                   {kPath},
                   {},
                   1},
        // The path is started without a file test; a failed start is final.
        LookupCase{"PathThatFailsToStart",
                   [](MemorySystem& s) {
                       // The folder is ready to start, so a fallback to it would turn the expected
                       // false into true.
                       SetPath(s, false);
                       SetFolder(s);
                   },
                   false,
                   {kPath},
                   {},
                   1},
        LookupCase{"FolderWithTheProgram",
                   [](MemorySystem& s) { SetFolder(s); },
                   true,
                   {kFolderCommand},
                   {kFolderProgram},
                   2},
        LookupCase{"FolderWithoutTheProgram",
                   [](MemorySystem& s) { SetFolder(s, false); },
                   false,
                   {},
                   {kFolderProgram},
                   2},
        LookupCase{"NeitherLocation", [](MemorySystem&) {}, false, {}, {}, 2},
        LookupCase{"PathKeyWithoutThePathValue",
                   [](MemorySystem& s) {
                       // The key opens but holds no value, which counts as not found, so the
                       // search moves on.
                       s.Registry().AddKey(kRoot, kSysInfoPathKey);
                       SetFolder(s);
                   },
                   true,
                   {kFolderCommand},
                   {kFolderProgram},
                   2},
        LookupCase{"TooLongPathLeadsOnToTheFolder",
                   [](MemorySystem& s) {
                       // With its closing zero this text takes 1025 bytes, one more than the
                       // lookup reads. It counts as not found rather than being started in a
                       // shortened form.
                       s.Registry().SetText(kRoot, kSysInfoPathKey, kSysInfoPathValue,
                                            std::string(1024, 'p'));
                       SetFolder(s);
                   },
                   true,
                   {kFolderCommand},
                   {kFolderProgram},
                   2},
        LookupCase{"PathWithoutDataEndsTheSearch",
                   [](MemorySystem& s) {
                       // Unlike a missing value, an empty one stops everything: the working folder
                       // set up next is not tried.
                       s.Registry().SetValue(kRoot, kSysInfoPathKey, kSysInfoPathValue, kRegSz, {});
                       SetFolder(s);
                   },
                   false,
                   {},
                   {},
                   1},
        LookupCase{"FolderWithoutData",
                   [](MemorySystem& s) {
                       // The path is missing here, so the second lookup is the one that throws,
                       // before a file name could be built and tested.
                       s.Registry().SetValue(kRoot, kSysInfoFolderKey, kSysInfoFolderValue, kRegSz,
                                             {});
                   },
                   false,
                   {},
                   {},
                   2},
        // Found, with an empty path: the start fails and the folder is not tried.
        LookupCase{"ExpandablePath",
                   [](MemorySystem& s) {
                       s.Registry().SetText(kRoot, kSysInfoPathKey, kSysInfoPathValue, kPath, true,
                                            kRegExpandSz);
                       SetFolder(s);
                   },
                   false,
                   {""},
                   {},
                   1},
        LookupCase{"NumberAsPath",
                   [](MemorySystem& s) {
                       // The lookup turns the number into the text "7", and the search tries to
                       // start that like any other path.
                       s.Registry().SetDword(kRoot, kSysInfoPathKey, kSysInfoPathValue, 7);
                   },
                   false,
                   {"7"},
                   {},
                   1},
        LookupCase{"ExpandableFolder",
                   [](MemorySystem& s) {
                       // The folder is found but its text stays empty, so the file tested is just
                       // the backslash and program name that are appended to it. No such file
                       // exists and nothing is started.
                       s.Registry().SetText(kRoot, kSysInfoFolderKey, kSysInfoFolderValue, kFolder,
                                            true, kRegExpandSz);
                   },
                   false,
                   {},
                   {"\\MSINFO32.EXE"},
                   2},
        LookupCase{"ReadOnlyKeys",
                   [](MemorySystem& s) {
                       // The read-only key has to exist before SetPath puts the value into it. A
                       // search asking for more than reading would be denied.
                       s.Registry().AddKey(kRoot, kSysInfoPathKey, kKeyRead);
                       SetPath(s);
                   },
                   true,
                   {kPath},
                   {},
                   1},
        // Registry names do not depend on letter case.
        LookupCase{"NamesInOtherCase",
                   [](MemorySystem& s) {
                       // Stored in mixed case, while the search uses the spelling of its own
                       // constants.
                       s.Registry().SetText(kRoot, "software\\microsoft\\shared tools\\MSInfo",
                                            "Path", kPath);
                       s.AllowStart(kPath);
                   },
                   true,
                   {kPath},
                   {},
                   1}),
    [](const testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

// Letters, digits and - . _ ~ @ stay as they are; any other byte in these rows becomes % and two
// uppercase hex digits. The encoding goes byte by byte, so the two UTF-8 bytes of one accented
// letter give %C3%B6. An encoded ? or & cannot open a query of its own, which leaves the subject
// as the only one.
TEST(MailLink, EncodesTheAddressAndAddsTheSubject) {
    struct Row {
        const char* address;
        const char* link;
    };
    const Row rows[] = {
        {"feedback@example.org", "mailto:feedback@example.org?subject=Tempovex%20v2%20Feedback"},
        {"first.last-x_y~z@mail.example.org",
         "mailto:first.last-x_y~z@mail.example.org?subject=Tempovex%20v2%20Feedback"},
        {"a+b@example.org", "mailto:a%2Bb@example.org?subject=Tempovex%20v2%20Feedback"},
        // Nothing in the address can start the query or add a recipient.
        {"x@example.org?cc=y@example.org&bcc=z",
         "mailto:x@example.org%3Fcc%3Dy@example.org%26bcc%3Dz?subject=Tempovex%20v2%20Feedback"},
        {"J\xC3\xB6rg @example.org",
         "mailto:J%C3%B6rg%20@example.org?subject=Tempovex%20v2%20Feedback"},
        // The ends of the letters and digits kept, and the characters just
        // beside them encoded.
        {"AZaz09/:[`{\x7F\xFF@example.org",
         "mailto:AZaz09%2F%3A%5B%60%7B%7F%FF@example.org?subject=Tempovex%20v2%20Feedback"},
        {"", "mailto:?subject=Tempovex%20v2%20Feedback"},
    };
    // The address is added to the message because the rows share one line; an empty address still
    // yields a link with the subject.
    for (const Row& row : rows) EXPECT_EQ(MailLink(row.address), row.link) << row.address;
}

}  // namespace
