// Fuzz target for reading a registry value (GetKeyValue) and the lookup of
// the system information program (FindAndStartSysInfo), on the registry held
// in memory.
//
// Input: a byte of flags (which files exist, which starts succeed, decoy
// values), then each of the two locations the lookup reads: where its key is
// stored and what its access list grants, the value's name, type and size,
// how its data ends and a pattern of bytes that fills it; the rest is the
// text the output holds before a direct call of GetKeyValue. Every call to
// the system is recorded in order and judged against the steps: one opening
// of the key for reading, one query into a zeroed buffer of 1024 bytes, the
// key closed before the call returns, the file test only at the second
// location after its value was found, and the one start that follows.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/memory_system.h"
#include "core/platform/sys_info.h"
#include "core/platform/system_access.h"
#include "fuzz/fuzz_check.h"

namespace {

using tempovex::RegistryKey;
using tempovex::RegistryRoot;
using tempovex::fuzz::Shown;

constexpr RegistryRoot kLookupRoot = tempovex::kHkeyLocalMachine;
// What the key must be opened with: reading only.
constexpr std::uint32_t kReadMask = 0x20019;
constexpr std::size_t kBufferBytes = 1024;
constexpr const char* kProgramName = "\\MSINFO32.EXE";
// The two locations, in the order they are read.
constexpr const char* kPathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char* kPathValue = "PATH";
constexpr const char* kFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr const char* kFolderValue = "MSINFO";

// Sizes around the buffer's, and a few small ones, most of the time; any
// size up to a little over twice the buffer's otherwise.
constexpr std::uint32_t kSizes[] = {0,  1,   2,    3,    4,    5,    7,    8,
                                    64, 260, 1022, 1023, 1024, 1025, 1026, 4096};
constexpr std::uint32_t kTypes[] = {
    tempovex::kRegNone,     tempovex::kRegSz,          tempovex::kRegSz,
    tempovex::kRegExpandSz, tempovex::kRegBinary,      tempovex::kRegDword,
    tempovex::kRegDword,    5 /* big-endian number */, 7 /* list of texts */};
constexpr std::uint32_t kGrants[] = {
    tempovex::MemoryRegistry::kAnyAccess,
    tempovex::kKeyRead,
    tempovex::kKeyReadWrite,
    tempovex::kKeyQueryValue,
    tempovex::kKeyRead & ~tempovex::kKeyNotify,
    tempovex::kKeyRead & ~tempovex::kReadControl,
};

std::string Upper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

std::string Hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(value));
    return text;
}

// Where a location's key is stored.
enum class Placement { Missing, Exact, Upper, Lower, OtherName, OtherRoot };
constexpr const char* kPlacementNames[] = {
    "missing",          "as named",           "in capitals",
    "in small letters", "under another name", "under another root"};
// How its value is named.
enum class Naming { Missing, Exact, Lower, Mixed, OtherName };
constexpr const char* kNamingNames[] = {"missing", "as named", "in small letters", "in mixed case",
                                        "under another name"};

// What a call of GetKeyValue on a location comes to.
enum class Outcome { Unopened, Absent, NoData, Found };
constexpr const char* kOutcomeNames[] = {"key not opened", "value absent", "value without data",
                                         "value found"};

struct Location {
    std::string keyName;
    std::string valueName;
    Placement placement = Placement::Missing;
    std::uint32_t granted = 0;
    Naming naming = Naming::Missing;
    std::uint32_t type = 0;
    std::vector<unsigned char> data;

    bool KeyOpens() const {
        const bool stored = placement == Placement::Exact || placement == Placement::Upper ||
                            placement == Placement::Lower;
        return stored && (kReadMask & ~granted) == 0;
    }
    bool ValuePresent() const {
        return naming == Naming::Exact || naming == Naming::Lower || naming == Naming::Mixed;
    }
    Outcome Expected() const {
        if (!KeyOpens()) return Outcome::Unopened;
        if (!ValuePresent() || data.size() > kBufferBytes) return Outcome::Absent;
        if (data.empty()) return Outcome::NoData;
        return Outcome::Found;
    }
    // The output text of a found value, for an output that held entry.
    std::string ExpectedText(const std::string& entry) const {
        if (type == tempovex::kRegSz) {
            // The n bytes, less one zero at position n.
            std::string text(data.begin(), data.end());
            if (text.back() == '\0') text.pop_back();
            return text;
        }
        if (type == tempovex::kRegDword) {
            // The first four bytes, low byte first; the buffer's zeros stand
            // in for those the value lacks.
            std::uint32_t number = 0;
            for (std::size_t i = 0; i < 4 && i < data.size(); ++i) {
                number |= static_cast<std::uint32_t>(data[i]) << (8 * i);
            }
            return std::to_string(number);
        }
        return entry;
    }

    std::string Describe() const {
        std::string text = "key " + Shown(keyName) + " " +
                           kPlacementNames[static_cast<int>(placement)] + " granting " +
                           Hex(granted) + ", value " + Shown(valueName) + " " +
                           kNamingNames[static_cast<int>(naming)] + " of type " + Hex(type) +
                           " and " + std::to_string(data.size()) + " bytes";
        const std::size_t shownBytes = data.size() < 24 ? data.size() : 24;
        text +=
            " " + Shown(std::string_view(reinterpret_cast<const char*>(data.data()), shownBytes));
        if (shownBytes < data.size()) {
            text += "... ending " +
                    Shown(std::string_view(
                        reinterpret_cast<const char*>(data.data()) + data.size() - 4, 4));
        }
        return text;
    }
};

Location ReadLocation(tempovex::fuzz::Bytes& bytes, const char* keyName, const char* valueName) {
    Location at;
    at.keyName = keyName;
    at.valueName = valueName;
    at.placement = static_cast<Placement>(bytes.Byte() % 6);
    const std::size_t grant = bytes.Byte() % 7;
    if (grant < std::size(kGrants)) {
        at.granted = kGrants[grant];
    } else {
        for (int i = 0; i < 4; ++i) at.granted = at.granted << 8 | bytes.Byte();
    }
    at.naming = static_cast<Naming>(bytes.Byte() % 5);
    const std::size_t type = bytes.Byte() % 10;
    if (type < std::size(kTypes)) {
        at.type = kTypes[type];
    } else {
        for (int i = 0; i < 4; ++i) at.type = at.type << 8 | bytes.Byte();
    }
    const std::uint8_t size = bytes.Byte();
    const std::size_t length =
        size < 0x80 ? kSizes[size % std::size(kSizes)] : bytes.Below(2 * kBufferBytes + 64);
    const std::uint8_t ending = bytes.Byte() % 4;
    const std::string_view pattern = bytes.Text(32);
    at.data.resize(length);
    for (std::size_t i = 0; i < length && !pattern.empty(); ++i) {
        at.data[i] = static_cast<unsigned char>(pattern[i % pattern.size()]);
    }
    if (length > 0) {
        // 0: as the pattern leaves it; 1: one trailing zero; 2: none; 3: two.
        if (ending == 1 || ending == 3) at.data[length - 1] = 0;
        if (ending == 2 && at.data[length - 1] == 0) at.data[length - 1] = 'x';
        if (ending == 3 && length > 1) at.data[length - 2] = 0;
    }
    return at;
}

std::string StoredKeyName(const Location& at) {
    switch (at.placement) {
        case Placement::Upper:
            return Upper(at.keyName);
        case Placement::Lower:
            return Lower(at.keyName);
        case Placement::OtherName:
            return at.keyName + "X";
        default:
            return at.keyName;
    }
}

std::string StoredValueName(const Location& at) {
    switch (at.naming) {
        case Naming::Lower:
            return Lower(at.valueName);
        case Naming::Mixed:
            return at.valueName.substr(0, 1) + Lower(at.valueName.substr(1));
        case Naming::OtherName:
            return at.valueName + "X";
        default:
            return at.valueName;
    }
}

// Stores a location's key and value; decoys puts the other location's value
// name beside it, holding a text of its own.
void Store(tempovex::MemoryRegistry& registry, const Location& at, const Location& other,
           bool decoys) {
    if (at.placement == Placement::Missing) return;
    const RegistryRoot root =
        at.placement == Placement::OtherRoot ? tempovex::kHkeyCurrentUser : kLookupRoot;
    const std::string key = StoredKeyName(at);
    registry.AddKey(root, key, at.granted);
    if (at.naming != Naming::Missing) {
        registry.SetValue(root, key, StoredValueName(at), at.type, at.data);
    }
    if (decoys) registry.SetText(root, key, other.valueName, "decoy of " + other.valueName);
}

// One call to the system, as the rules made it.
struct Call {
    enum Kind { Open, Query, Close, FileTest, Start, Link };
    explicit Call(Kind made) : kind(made) {}
    Kind kind;
    RegistryRoot root = 0;
    std::string name;  // key, value, file or command line
    std::uint32_t options = 0;
    std::uint32_t access = 0;
    RegistryKey key = 0;
    long status = 0;
    bool answer = false;
    std::size_t bufferBytes = 0;
    bool bufferZeroed = false;
};

std::string Describe(const Call& call) {
    switch (call.kind) {
        case Call::Open:
            return "open " + Hex(call.root) + " " + Shown(call.name) + " options " +
                   Hex(call.options) + " access " + Hex(call.access) + " -> " +
                   std::to_string(call.status) + " key " + std::to_string(call.key);
        case Call::Query:
            return "query key " + std::to_string(call.key) + " " + Shown(call.name) + " into " +
                   std::to_string(call.bufferBytes) + " bytes" +
                   (call.bufferZeroed ? " zeroed" : " not zeroed") + " -> " +
                   std::to_string(call.status);
        case Call::Close:
            return "close key " + std::to_string(call.key);
        case Call::FileTest:
            return "file test " + Shown(call.name) + (call.answer ? " -> found" : " -> missing");
        case Call::Start:
            return "start " + Shown(call.name) + (call.answer ? " -> started" : " -> failed");
        case Call::Link:
            return "open link " + Shown(call.name);
    }
    return "?";
}

// The in-memory system, with every call recorded in the order made.
class RecordingSystem : public tempovex::SystemAccess {
  public:
    tempovex::MemorySystem& Memory() { return memory_; }
    std::vector<Call>& Calls() { return calls_; }

    long OpenKey(RegistryRoot KeyRoot, const std::string& KeyName, std::uint32_t options,
                 std::uint32_t access, RegistryKey& key) override {
        Call call(Call::Open);
        call.root = KeyRoot;
        call.name = KeyName;
        call.options = options;
        call.access = access;
        call.status = memory_.OpenKey(KeyRoot, KeyName, options, access, key);
        if (call.status == tempovex::kErrorSuccess) call.key = key;
        calls_.push_back(call);
        return call.status;
    }
    long QueryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                    std::span<unsigned char> data, std::uint32_t& size) override {
        Call call(Call::Query);
        call.key = key;
        call.name = valueName;
        call.bufferBytes = data.size();
        call.bufferZeroed = true;
        for (unsigned char b : data) call.bufferZeroed = call.bufferZeroed && b == 0;
        call.status = memory_.QueryValue(key, valueName, type, data, size);
        calls_.push_back(call);
        return call.status;
    }
    long CloseKey(RegistryKey key) override {
        Call call(Call::Close);
        call.key = key;
        call.status = memory_.CloseKey(key);
        calls_.push_back(call);
        return call.status;
    }
    bool OrdinaryFileExists(const std::string& path) override {
        Call call(Call::FileTest);
        call.name = path;
        call.answer = memory_.OrdinaryFileExists(path);
        calls_.push_back(call);
        return call.answer;
    }
    bool StartProgram(const std::string& commandLine) override {
        Call call(Call::Start);
        call.name = commandLine;
        call.answer = memory_.StartProgram(commandLine);
        calls_.push_back(call);
        return call.answer;
    }
    void OpenLink(const std::string& link, std::uintptr_t owner) override {
        Call call(Call::Link);
        call.name = link;
        calls_.push_back(call);
        memory_.OpenLink(link, owner);
    }

  private:
    tempovex::MemorySystem memory_;
    std::vector<Call> calls_;
};

// Checks the calls one GetKeyValue on a location makes from calls[next] on,
// and returns the index after them: the opening for reading, and for an open
// key one query of the value into a zeroed 1024-byte buffer and the closing
// of that same key.
// context gives the account of the case, built only when a check fails.
template <typename Context>
std::size_t CheckValueCalls(const std::vector<Call>& calls, std::size_t next, const Location& at,
                            const Context& context) {
    const auto account = [&] {
        std::string text = context() + "; calls:";
        for (const Call& call : calls) text += "\n    " + Describe(call);
        return text;
    };
    FUZZ_CHECK(next < calls.size() && calls[next].kind == Call::Open, account());
    const Call& open = calls[next];
    FUZZ_CHECK(open.root == kLookupRoot && open.name == at.keyName && open.options == 0 &&
                   open.access == kReadMask,
               account());
    FUZZ_CHECK((open.status == tempovex::kErrorSuccess) == at.KeyOpens(), account());
    if (!at.KeyOpens()) return next + 1;
    FUZZ_CHECK(next + 2 < calls.size(), account());
    const Call& query = calls[next + 1];
    const Call& close = calls[next + 2];
    FUZZ_CHECK(query.kind == Call::Query && query.key == open.key && query.name == at.valueName,
               account());
    FUZZ_CHECK(query.bufferBytes == kBufferBytes && query.bufferZeroed, account());
    FUZZ_CHECK(close.kind == Call::Close && close.key == open.key &&
                   close.status == tempovex::kErrorSuccess,
               account());
    return next + 3;
}

// GetKeyValue on one location, called directly with an output holding entry.
void CheckGetKeyValue(const Location& at, const Location& other, bool decoys,
                      const std::string& entry) {
    RecordingSystem system;
    Store(system.Memory().Registry(), at, other, decoys);
    const Outcome expected = at.Expected();
    const auto context = [&] {
        return at.Describe() + ", output before " + Shown(entry) + ", expected " +
               kOutcomeNames[static_cast<int>(expected)];
    };

    std::string keyVal = entry;
    bool found = false;
    bool raised = false;
    try {
        found = tempovex::GetKeyValue(system, kLookupRoot, at.keyName, at.valueName, keyVal);
    } catch (const tempovex::RegistryValueWithoutData&) {
        raised = true;
    } catch (...) {
        FUZZ_CHECK(false, context() + ": raised something other than a value without data");
    }
    const auto got = [&] {
        return context() + ", got " +
               (raised  ? "raised"
                : found ? "true"
                        : "false") +
               " " + Shown(keyVal);
    };

    FUZZ_CHECK(system.Memory().OpenKeyCount() == 0, got() + ": a key was left open");
    const std::size_t end = CheckValueCalls(system.Calls(), 0, at, got);
    FUZZ_CHECK(end == system.Calls().size(), got() + ": more calls than one lookup makes");

    switch (expected) {
        case Outcome::Unopened:
        case Outcome::Absent:
            FUZZ_CHECK(!raised && !found && keyVal.empty(), got());
            break;
        case Outcome::NoData:
            // Raised before anything is written: the output keeps its text.
            FUZZ_CHECK(raised && keyVal == entry, got());
            break;
        case Outcome::Found:
            FUZZ_CHECK(!raised && found, got());
            FUZZ_CHECK(keyVal == at.ExpectedText(entry),
                       got() + ", expected text " + Shown(at.ExpectedText(entry)));
            break;
    }
}

struct Setup {
    bool programFileExists;  // MSINFO32.EXE in the folder the second location names
    bool decoyFiles;         // files the lookup must not find in its place
    bool pathStarts;         // the first location's command line starts
    bool programStarts;      // the program in the second location's folder starts
    bool decoys;             // each location's key also holds the other's value name
};

void CheckLookup(const Location& path, const Location& folder, const Setup& setup) {
    RecordingSystem system;
    tempovex::MemoryRegistry& registry = system.Memory().Registry();
    Store(registry, path, folder, setup.decoys);
    Store(registry, folder, path, setup.decoys);

    // The lookup's output starts empty at both locations.
    const Outcome first = path.Expected();
    const Outcome second = folder.Expected();
    const std::string pathText = first == Outcome::Found ? path.ExpectedText("") : "";
    const std::string program =
        (second == Outcome::Found ? folder.ExpectedText("") : std::string()) + kProgramName;
    std::vector<std::string> files;
    if (setup.programFileExists) files.push_back(program);
    if (setup.decoyFiles) {
        files.push_back(pathText);
        files.push_back(pathText + kProgramName);
        files.push_back(Lower(program));
    }
    for (const std::string& file : files) system.Memory().AddOrdinaryFile(file);
    const bool programFound = std::find(files.begin(), files.end(), program) != files.end();
    // The folder's program is started by its quoted path, so a blank in the
    // folder's name cannot make another program start.
    const std::string programCommand = '"' + program + '"';
    if (setup.pathStarts) system.Memory().AllowStart(pathText);
    if (setup.programStarts) system.Memory().AllowStart(programCommand);

    bool started = false;
    try {
        started = tempovex::FindAndStartSysInfo(system);
    } catch (...) {
        FUZZ_CHECK(false,
                   "the lookup raised: first " + path.Describe() + "; second " + folder.Describe());
    }

    const std::vector<Call>& calls = system.Calls();
    const auto context = [&] {
        return "first location: " + path.Describe() + " (" +
               kOutcomeNames[static_cast<int>(first)] +
               ")\n  second location: " + folder.Describe() + " (" +
               kOutcomeNames[static_cast<int>(second)] + ")\n  files " +
               (setup.programFileExists ? "with" : "without") + " the program" +
               (setup.decoyFiles ? " and decoys" : "") + ", path " +
               (setup.pathStarts ? "starts" : "fails") + ", program " +
               (setup.programStarts ? "starts" : "fails") + "; lookup " +
               (started ? "started" : "unavailable");
    };
    const auto account = [&] {
        std::string text = context() + "; calls:";
        for (const Call& call : calls) text += "\n    " + Describe(call);
        return text;
    };

    FUZZ_CHECK(system.Memory().OpenKeyCount() == 0, account() + ": a key was left open");
    std::size_t next = CheckValueCalls(calls, 0, path, context);

    // What must follow the first location, and what the lookup comes to.
    std::string startExpected;
    bool startTried = false;
    if (first == Outcome::Found) {
        // Started as found, with no file test.
        startTried = true;
        startExpected = pathText;
    } else if (first != Outcome::NoData) {
        next = CheckValueCalls(calls, next, folder, context);
        if (second == Outcome::Found) {
            // The file test only here, after the value was found.
            FUZZ_CHECK(next < calls.size() && calls[next].kind == Call::FileTest &&
                           calls[next].name == program,
                       account() + "\n  expected a file test of " + Shown(program));
            ++next;
            FUZZ_CHECK(calls[next - 1].answer == programFound, account());
            if (programFound) {
                startTried = true;
                startExpected = programCommand;
            }
        }
    }
    bool startedExpected = false;
    if (startTried) {
        FUZZ_CHECK(next < calls.size() && calls[next].kind == Call::Start &&
                       calls[next].name == startExpected,
                   account() + "\n  expected a start of " + Shown(startExpected));
        startedExpected = calls[next].answer;
        ++next;
        // Whether it starts is the system's answer for exactly that line.
        const bool allowed = (startExpected == pathText && setup.pathStarts) ||
                             (startExpected == programCommand && setup.programStarts);
        FUZZ_CHECK(startedExpected == allowed, account());
    }
    FUZZ_CHECK(next == calls.size(), account() + ": calls beyond the steps");
    // Started exactly when the one start made succeeded; otherwise unavailable.
    FUZZ_CHECK(started == startedExpected, account());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tempovex::fuzz::Bytes bytes(data, size);
    const std::uint8_t flags = bytes.Byte();
    const Setup setup{(flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0, (flags & 8) != 0,
                      (flags & 16) != 0};
    const Location path = ReadLocation(bytes, kPathKey, kPathValue);
    const Location folder = ReadLocation(bytes, kFolderKey, kFolderValue);
    const std::string entry(bytes.Rest());

    CheckLookup(path, folder, setup);
    CheckGetKeyValue(path, folder, setup.decoys, entry);
    CheckGetKeyValue(folder, path, setup.decoys, entry);
    return 0;
}
