// What both front ends rely on in the forms of the Date Analysis and the
// Information windows: names they can find controls by, containers and
// buddies that exist, places inside their container, and one tab order.
#include "core/dates/date_form.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/common/form.h"
#include "core/dates/information_form.h"

namespace tempovex {
namespace {

struct NamedForm {
    const char* what;
    const Form& form;
};

const NamedForm kForms[] = {{"Date", DateForm()}, {"Information", InformationForm()}};

TEST(DateForms, ControlsStandInsideTheirContainersUnderNamesOfTheirOwn) {
    for (const NamedForm& f : kForms) {
        // One set for each form: the two forms may use the same name, but within a form no two
        // controls may.
        std::set<std::string_view> names;
        ForEachControl(f.form, [&](const Control& c) {
            EXPECT_TRUE(names.insert(c.name).second) << f.what << ": " << c.name << " twice";
            // A control's place is measured from its container's corner, so the bounds are the
            // client area unless a frame replaces them below.
            int width = f.form.clientWidth;
            int height = f.form.clientHeight;
            if (!c.container.empty()) {
                const Control* frame = FindControl(f.form, c.container);
                // The frame is read right after this, so a missing one has to stop here. The
                // assertion leaves only the lambda, and the remaining controls are still checked.
                ASSERT_TRUE(frame && frame->kind == ControlKind::Frame)
                    << f.what << ": " << c.name << " in " << c.container;
                width = frame->place.width;
                height = frame->place.height;
            }
            // Touching the edge is allowed: left 10 and width 90 fit a container 100 wide.
            EXPECT_TRUE(c.place.left >= 0 && c.place.top >= 0 &&
                        c.place.left + c.place.width <= width &&
                        c.place.top + c.place.height <= height)
                << f.what << ": " << c.name << " outside its container";
            if (!c.buddy.empty()) {
                const Control* label = FindControl(f.form, c.buddy);
                EXPECT_TRUE(label && label->kind == ControlKind::Label)
                    << f.what << ": " << c.name << " named by " << c.buddy;
            }
        });
        for (const Menu& menu : f.form.menus) {
            for (const MenuEntry& entry : menu.entries) {
                // Menu entries go into the same set as the controls, so an entry cannot take a
                // control's name either.
                EXPECT_TRUE(names.insert(entry.name).second) << f.what << ": " << entry.name;
            }
        }
        if (!f.form.defaultButton.empty()) {
            const Control* button = FindControl(f.form, f.form.defaultButton);
            EXPECT_TRUE(button && button->kind == ControlKind::Button) << f.what;
        }
    }
}

TEST(DateForms, TabGoesThroughTheDateWindowInItsOrder) {
    // A name's index is its tab number: nine controls take 0 to 8, the 37 cells 9 to 45, and the
    // last five 46 to 50.
    std::vector<std::string> expected = {"Day",   "Month", "Year",  "Analyze", "DisplayCalendar",
                                         "Reset", "Clear", "Range", "Output"};
    for (int k = 0; k < 37; ++k) expected.push_back("Display(" + std::to_string(k) + ")");
    for (const char* name : {"MonthLabel", "YearLabel", "Minimum", "Light1", "Light2"}) {
        expected.emplace_back(name);
    }
    // One slot for each tab number, empty until a control claims it. A number used twice is caught
    // in the loop; one left unused stays empty and fails the comparison at the end.
    std::vector<std::string> byTab(expected.size());
    ForEachControl(DateForm(), [&](const Control& c) {
        if (c.tab == kNoTab) return;
        // The tab number is used as an index next, so one out of range must end this control's
        // check first.
        ASSERT_TRUE(c.tab >= 0 && c.tab < static_cast<int>(byTab.size())) << c.name;
        EXPECT_TRUE(byTab[static_cast<std::size_t>(c.tab)].empty()) << c.name << " shares a tab";
        byTab[static_cast<std::size_t>(c.tab)] = std::string(c.name);
    });
    EXPECT_EQ(byTab, expected);
}

TEST(DateForms, CellNamesAreTheGridsControls) {
    for (std::size_t k = 0; k < 37; ++k) {
        const Control* cell = FindControl(DateForm(), DisplayName(k));
        ASSERT_TRUE(cell) << DisplayName(k);
        EXPECT_EQ(DisplayName(k), "Display(" + std::to_string(k) + ")");
        EXPECT_TRUE(cell->kind == ControlKind::Field && cell->readOnly) << DisplayName(k);
    }
    // Cells count from 0, so "Display(36)" is the last; this shows that the grid has no cell
    // beyond those checked above.
    EXPECT_EQ(FindControl(DateForm(), "Display(37)"), nullptr);
}

}  // namespace
}  // namespace tempovex
