// The Fraction Converter and the Fraction Creator in Main's frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/win32/windows/support/window_test.h"
#include "win32/common/control_names.h"

namespace tempovex::testing {
namespace {

using Strings = std::vector<std::string>;

// Whether the control, as the system draws it (its place cut to its
// region), holds the point on the screen.
bool Covers(HWND control, POINT at) {
    RECT box{};
    GetWindowRect(control, &box);
    if (!PtInRect(&box, at)) return false;
    // GetWindowRgn copies into a region that must already exist, so an empty one is made first and
    // deleted below.
    HRGN shape = CreateRectRgn(0, 0, 0, 0);
    const int kind = GetWindowRgn(control, shape);
    // ERROR means that the window has no region and its whole box counts. Otherwise the region is
    // measured from the window's own corner, so the screen point is shifted by box.left and
    // box.top.
    const bool inside = kind == ERROR || PtInRegion(shape, at.x - box.left, at.y - box.top);
    DeleteObject(shape);
    return inside;
}

// Opens Main for each test. Convert and Create type the values, choose a unit and click, and leave
// it to the caller to take a box or read the results.
class Fractions : public WindowTest {
  protected:
    void SetUp() override { main = Open(WindowId::Main); }
    void Convert(const std::string& value, const std::string& unit) {
        Type(Find(main, "Text1"), value);
        // An empty unit clicks no option and leaves the choice as it stands; the refusals for a
        // missing unit need this.
        if (!unit.empty()) Click(Find(main, unit));
        Click(Find(main, "Command9"));
    }
    // typed must hold three strings: hours, minutes and seconds, in this order.
    void Create(const Strings& typed, const std::string& unit) {
        Type(Find(main, "Text5"), typed[0]);
        Type(Find(main, "Text6"), typed[1]);
        Type(Find(main, "Text7"), typed[2]);
        if (!unit.empty()) Click(Find(main, unit));
        Click(Find(main, "Command11"));
    }

    HWND main = nullptr;
};

struct ConverterCase {
    const char* name;
    const char* typed;
    const char* unit;
    Strings results;  // Text2, Text3, Text4
};

class ConverterResults : public Fractions, public ::testing::WithParamInterface<ConverterCase> {};

TEST_P(ConverterResults, WriteHoursMinutesAndSeconds) {
    Convert(GetParam().typed, GetParam().unit);
    EXPECT_EQ(Texts(main, {"Text2", "Text3", "Text4"}), GetParam().results);
    // Text1 keeps ten characters: 0.500000009 has eleven, loses its 9 and is converted as one
    // half.
    EXPECT_EQ(Text(Find(main, "Text1")), std::string(GetParam().typed).substr(0, 10));
}

// The fraction is carried down to the next unit: 123.456 minutes are 2 hours and 3 minutes, and
// 0.456 * 60 = 27.36 seconds. 0.99999999 hours leave 59.999964 seconds, cut to the eight
// characters 59.99996. Text that is no number counts as 0.
const ConverterCase kConverterCases[] = {
    {"hours", "1.75", "Option1", {"1", "45", "0"}},
    {"minutes", "123.456", "Option2", {"2", "3", "27.36"}},
    {"seconds_cut_to_8", "0.99999999", "Option1", {"0", "59", "59.99996"}},
    {"exponent_form", "0.00000001", "Option1", {"0", "0", "3.6E-05"}},
    {"no_number", "abc", "Option2", {"0", "0", "0"}},
    {"typed_past_10", "0.500000009", "Option1", {"0", "30", "0"}},
};

INSTANTIATE_TEST_SUITE_P(Rows, ConverterResults, ::testing::ValuesIn(kConverterCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Serves the refusals of converter and creator alike. clears tells whether the box is followed by
// empty fields or by the input as typed.
struct RefusalCase {
    const char* name;
    Strings typed;  // the converter's value, or the creator's three fields
    const char* unit;
    const char* message;
    bool clears;
};

class ConverterRefusals : public Fractions, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ConverterRefusals, ShowTheBoxThenClearOrKeep) {
    Strings behindBox;
    // Runs while the box is still up and notes Text1 then, so the test can tell that the fields
    // are cleared after the box and not before.
    Boxes().OnBox([&](const SeenBox&) { behindBox = Texts(main, {"Text1"}); });
    Convert(GetParam().typed[0], GetParam().unit);
    ExpectOneWarning(TakeBoxes(), GetParam().message);
    EXPECT_EQ(behindBox, Strings{GetParam().typed[0]});
    if (GetParam().clears) {
        EXPECT_EQ(Texts(main, {"Text1", "Text2", "Text3", "Text4"}), Strings(4, ""));
    } else {
        EXPECT_EQ(Text(Find(main, "Text1")), GetParam().typed[0]);
    }
}

// The sign is checked before the unit: -1 without a unit is refused as negative. 60000 minutes are
// exactly 1000 hours, already too many, and 1e999, beyond a double, gets the same box.
const RefusalCase kConverterRefusals[] = {
    {"negative_no_unit", {"-1"}, "", "No Negative Values", true},
    {"negative_hours", {"-1"}, "Option1", "No Negative Values", true},
    {"no_unit", {"5"}, "", "Select Hours Or Minutes", false},
    {"hours_1000", {"1000"}, "Option1", "In Excess Of 999 Hours", true},
    {"minutes_60000", {"60000"}, "Option2", "In Excess Of 999 Hours", true},
    {"beyond_range", {"1e999"}, "Option2", "In Excess Of 999 Hours", true},
};

INSTANTIATE_TEST_SUITE_P(Rows, ConverterRefusals, ::testing::ValuesIn(kConverterRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Fractions, ConverterClearKeepsTheUnit) {
    Convert("2.5", "Option2");
    // 2.5 minutes leave half a minute, 30 seconds, which proves that there was a result to clear.
    EXPECT_EQ(Text(Find(main, "Text4")), "30");
    Click(Find(main, "Command8"));
    EXPECT_EQ(Texts(main, {"Text1", "Text2", "Text3", "Text4"}), Strings(4, ""));
    EXPECT_TRUE(Checked(Find(main, "Option2")));
    EXPECT_FALSE(Checked(Find(main, "Option1")));
}

TEST_F(Fractions, EachCreatorOptionShowsWholeAtEveryDpi) {
    // Each option's box runs into the next one's; its circle, at its left,
    // is its own to draw and to click, at every DPI.
    for (const UINT dpi : {96u, 120u, 144u, 192u, 96u}) {
        SCOPED_TRACE(dpi);
        RECT r{};
        GetWindowRect(main, &r);
        SendMessageW(main, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&r));
        Pump();
        for (const char* name : {"Option3", "Option4", "Option5"}) {
            SCOPED_TRACE(name);
            HWND option = Find(main, name);
            RECT box{};
            GetWindowRect(option, &box);
            // A point 3 pixels from the left edge at half height, on the radio circle.
            const POINT circle{box.left + 3, (box.top + box.bottom) / 2};
            // GW_HWNDPREV walks up through the siblings in front of the option; these are the ones
            // that could take its clicks or paint over it.
            for (HWND front = GetWindow(option, GW_HWNDPREV); front;
                 front = GetWindow(front, GW_HWNDPREV)) {
                EXPECT_FALSE(Covers(front, circle)) << WindowName(front);
            }
        }
    }
}

TEST_F(Fractions, OptionsOfOneFrameUnchooseEachOther) {
    Click(Find(main, "Option3"));
    Click(Find(main, "Option5"));
    EXPECT_FALSE(Checked(Find(main, "Option3")));
    EXPECT_TRUE(Checked(Find(main, "Option5")));
    // The other frame's options are a group of their own.
    Click(Find(main, "Option1"));
    EXPECT_TRUE(Checked(Find(main, "Option5")));
    EXPECT_TRUE(Checked(Find(main, "Option1")));
}

struct CreatorCase {
    const char* name;
    Strings typed;
    const char* unit;
    const char* result;
};

class CreatorResults : public Fractions, public ::testing::WithParamInterface<CreatorCase> {};

TEST_P(CreatorResults, WriteTheFraction) {
    Create(GetParam().typed, GetParam().unit);
    EXPECT_EQ(Text(Find(main, "Text8")), GetParam().result);
}

// 10 hours, 1 minute and 1 second are 10 + 61 / 3600 = 10.016944..., cut to eleven characters. The
// last row shows field lengths of 3, 3 and 8: 1000 becomes 100 hours and 123456789 becomes
// 12345678 seconds, so 360000 + 12345678 = 12705678.
const CreatorCase kCreatorCases[] = {
    {"in_hours", {"1", "30", "0"}, "Option3", "1.5"},
    {"in_minutes", {"1", "30", "0"}, "Option4", "90"},
    {"in_seconds", {"1", "30", "0"}, "Option5", "5400"},
    {"cut_to_11", {"10", "1", "1"}, "Option3", "10.01694444"},
    {"all_empty", {"", "", ""}, "Option4", "0"},
    {"largest_typed", {"999", "999", "99999999"}, "Option3", "28793.4275"},
    {"typed_past_the_lengths", {"1000", "0000", "123456789"}, "Option5", "12705678"},
};

INSTANTIATE_TEST_SUITE_P(Rows, CreatorResults, ::testing::ValuesIn(kCreatorCases),
                         [](const auto& info) { return std::string(info.param.name); });

class CreatorRefusals : public Fractions, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(CreatorRefusals, ShowTheBoxThenClearOrKeep) {
    const Strings typed = GetParam().typed;
    Create(typed, GetParam().unit);
    ExpectOneWarning(TakeBoxes(), GetParam().message);
    if (GetParam().clears) {
        EXPECT_EQ(Texts(main, {"Text5", "Text6", "Text7", "Text8"}), Strings(4, ""));
    } else {
        EXPECT_EQ(Texts(main, {"Text5", "Text6", "Text7"}), typed);
    }
}

// Here the unit comes first, unlike in the converter: -1 without a unit asks for the unit and
// keeps the fields. The sign comes before the fraction, so -1.5 is refused as negative.
const RefusalCase kCreatorRefusals[] = {
    {"no_unit_first", {"-1", "0", "0"}, "", "Select Hours Or Minutes Or Seconds", false},
    {"negative", {"0", "-1", "0"}, "Option4", "No Negative Values", true},
    {"negative_before_fraction", {"-1.5", "0", "0"}, "Option3", "No Negative Values", true},
    {"fraction", {"1.5", "0", "0"}, "Option3", "No Fractions Here", true},
    {"beyond_range", {"0", "0", "1e999"}, "Option5", "Value Too Large", true},
    {"too_many_digits", {"9e9", "0", "0"}, "Option5", "Value Too Large", true},
};

INSTANTIATE_TEST_SUITE_P(Rows, CreatorRefusals, ::testing::ValuesIn(kCreatorRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tempovex::testing
