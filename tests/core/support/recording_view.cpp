/*
 * Stands in for a real window in tests by keeping the state of a form's controls in memory, under
 * their names. The constructor copies the starting state out of the Form, and later calls look a
 * control up through State and read or change that copy. Type, Choose and Tick play the user and
 * leave no note, while setters such as SetText also hand Note a line saying what was done. Message
 * boxes, confirmations and save dialogs return at once with answers held in members, so no test
 * waits for input.
 */
#include "tests/core/support/recording_view.h"

#include <algorithm>
#include <ostream>
#include <utility>

namespace tempovex::testing {

namespace {

// A field keeps at most maxLength characters (code points, as a user counts
// them) of a text.
std::string CutToCharacters(std::string_view text, int maxLength) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so only the others are counted. The
    // cut falls just before the first byte of the character that would be one too many, so no
    // character is split. With a limit of 2, "5\xD9\xAB7" counts 1 at the 5 and 2 at \xD9, skips
    // \xAB and stops at the 7, keeping three bytes.
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80) {
            if (count == maxLength) return std::string(text.substr(0, i));
            ++count;
        }
    }
    return std::string(text);
}

const char* IconName(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::None:
            return "none";
        case BoxIcon::Warning:
            return "warning";
        case BoxIcon::Question:
            return "question";
    }
    // Reached only by a value outside the cases above. With no default label, compilers can warn
    // when a new BoxIcon has no case.
    return "?";
}

}  // namespace

// GoogleTest finds this overload through the argument's namespace and uses it to print a box in
// failure messages, so it must stay in the namespace of RecordedBox.
void PrintTo(const RecordedBox& box, std::ostream* out) {
    *out << "{" << IconName(box.icon) << ", \"" << box.title << "\", \"" << box.text << "\"}";
}

RecordingView::RecordingView(const Form& form, std::string decimalSeparator)
    : separator_(std::move(decimalSeparator)) {
    ForEachControl(form, [this](const Control& c) {
        ControlState s;
        s.kind = c.kind;
        // Fields and list boxes start empty, and their caption is not taken as text.
        s.text = c.kind == ControlKind::Field || c.kind == ControlKind::ListBox ? std::string()
                                                                                : Shown(c.caption);
        s.visible = c.visible;
        s.enabled = c.enabled;
        s.checked = c.checked;
        // A control outside the tab order is no tab stop, whatever its own flag says.
        s.tabStop = c.tab != kNoTab && c.tabStop;
        s.toolTip = Shown(c.toolTip);
        s.spoken = Shown(c.spoken);
        s.maxLength = c.maxLength;
        s.place = c.place;
        s.colour = c.foreground;
        s.position = c.value;
        // emplace leaves an existing entry alone, so if two controls share a name the first one's
        // state stays.
        controls_.emplace(std::string(c.name), std::move(s));
    });
    // A lambda cannot name itself, so it receives itself as addMore to go down into submenus. Menu
    // entries land in the same map as the controls, under their bare names, so State finds both
    // alike.
    auto addEntries = [this](std::span<const MenuEntry> entries, auto& addMore) -> void {
        for (const MenuEntry& entry : entries) {
            ControlState s;
            s.text = Shown(entry.caption);
            s.checked = entry.checked;
            controls_.emplace(std::string(entry.name), std::move(s));
            addMore(entry.entries, addMore);
        }
    };
    for (const Menu& menu : form.menus) addEntries(menu.entries, addEntries);
    // Focus starts on the first control in form order that has a place in the tab order, not on
    // the one with the lowest tab number. A firstFocus given by the form overrides it.
    for (const Control& c : form.controls) {
        if (c.tab != kNoTab && focused_.empty()) focused_ = std::string(c.name);
    }
    if (!form.firstFocus.empty()) focused_ = std::string(form.firstFocus);
}

ControlState& RecordingView::State(std::string_view control) {
    const auto found = controls_.find(control);
    if (found == controls_.end()) {
        // An unknown name fails the test but lets it run on. The caller still needs something to
        // refer to, so it gets a static blank state, emptied on each miss so that writes from an
        // earlier miss do not show up.
        ADD_FAILURE() << "no control named " << control;
        static ControlState nowhere;
        nowhere = {};
        return nowhere;
    }
    return found->second;
}

const ControlState& RecordingView::State(std::string_view control) const {
    return const_cast<RecordingView*>(this)->State(control);
}

std::vector<RecordedBox> RecordingView::TakeBoxes() {
    // The list is emptied as it is handed over, so each call returns only the boxes shown since
    // the last one.
    return std::exchange(boxes_, {});
}

void RecordingView::Type(std::string_view control, std::string_view text) {
    ControlState& s = State(control);
    // Only the first typing after a SetText or an undo saves the old text, so one undo takes back
    // the whole run. From "5", typing "51" and then "512" still undoes to "5".
    if (!s.typed) s.beforeTyping = s.text;
    s.typed = true;
    s.text = CutToCharacters(text, s.maxLength);
    s.selection.reset();
}

bool RecordingView::CanUndoTyping(std::string_view control) const {
    const ControlState& s = State(control);
    return s.kind == ControlKind::Field && s.typed;
}

void RecordingView::UndoTyping(std::string_view control) {
    ControlState& s = State(control);
    // The same condition as CanUndoTyping. A second undo in a row finds typed false and does
    // nothing, not even a note.
    if (s.kind != ControlKind::Field || !s.typed) return;
    s.text = std::exchange(s.beforeTyping, {});
    s.typed = false;
    Note("UndoTyping " + std::string(control));
}

void RecordingView::Choose(std::string_view control, int entry) {
    State(control).current = entry;
}

void RecordingView::Tick(std::string_view control, bool checked) {
    State(control).checked = checked;
}

std::string RecordingView::Text(std::string_view control) const {
    const ControlState& s = State(control);
    if (s.kind == ControlKind::List) {
        // The range check covers -1, which means no current entry, and a number left past the end
        // when SetRows shortens the list.
        if (s.current < 0 || s.current >= static_cast<int>(s.entries.size())) return {};
        return s.entries[static_cast<std::size_t>(s.current)];
    }
    return s.text;
}

void RecordingView::SetText(std::string_view control, std::string_view text) {
    ControlState& s = State(control);
    // Only a field is held to its maximum length. The note below is built from s.text, so it shows
    // what the field kept, not what was passed in.
    s.text = s.kind == ControlKind::Field ? CutToCharacters(text, s.maxLength) : std::string(text);
    // The field's undo history starts anew.
    s.typed = false;
    s.selection.reset();
    Note("SetText " + std::string(control) + " " + s.text);
}

TextRange RecordingView::Selection(std::string_view control) const {
    const ControlState& s = State(control);
    // Without a selection set since the last Type or SetText, the caret counts as standing after
    // the last character. Positions are in characters, not bytes, so "5\xD9\xAB" gives {2, 2}.
    if (s.selection) return *s.selection;
    std::size_t count = 0;
    for (char c : s.text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return {count, count};
}

void RecordingView::SetSelection(std::string_view control, TextRange range) {
    State(control).selection = range;
}

bool RecordingView::Visible(std::string_view control) const {
    return State(control).visible;
}

void RecordingView::SetVisible(std::string_view control, bool visible) {
    State(control).visible = visible;
    Note("SetVisible " + std::string(control) + (visible ? " on" : " off"));
}

void RecordingView::SetEnabled(std::string_view control, bool enabled) {
    State(control).enabled = enabled;
    Note("SetEnabled " + std::string(control) + (enabled ? " on" : " off"));
}

void RecordingView::SetToolTip(std::string_view control, std::string_view toolTip) {
    State(control).toolTip = std::string(toolTip);
    Note("SetToolTip " + std::string(control) + " " + std::string(toolTip));
}

void RecordingView::SetSpokenName(std::string_view control, std::string_view name) {
    State(control).spoken = std::string(name);
    Note("SetSpokenName " + std::string(control) + " " + std::string(name));
}

void RecordingView::SetMaxLength(std::string_view control, int length) {
    ControlState& s = State(control);
    s.maxLength = length;
    // Text already in the control is cut at once: "12:30" with a length of 4 becomes "12:3".
    s.text = CutToCharacters(s.text, length);
    Note("SetMaxLength " + std::string(control) + " " + std::to_string(length));
}

void RecordingView::SetPlace(std::string_view control, Place place) {
    State(control).place = place;
    Note("SetPlace " + std::string(control));
}

void RecordingView::SetColour(std::string_view control, Colour colour) {
    State(control).colour = colour;
    Note("SetColour " + std::string(control));
}

void RecordingView::SetLight(std::string_view control, bool on) {
    State(control).light = on;
    Note("SetLight " + std::string(control) + (on ? " on" : " off"));
}

bool RecordingView::Checked(std::string_view control) const {
    return State(control).checked;
}

void RecordingView::SetChecked(std::string_view control, bool checked) {
    State(control).checked = checked;
    Note("SetChecked " + std::string(control) + (checked ? " on" : " off"));
}

void RecordingView::SetEntries(std::string_view control,
                               std::span<const std::string_view> entries) {
    ControlState& s = State(control);
    s.entries.assign(entries.begin(), entries.end());
    // The old current entry and selection are row numbers of the replaced list, so they are
    // dropped with it.
    s.current = -1;
    s.selected.clear();
    // A list given new rows is back at its start, as the toolkits' lists are.
    s.shown = -1;
    Note("SetEntries " + std::string(control));
}

void RecordingView::SetRows(std::string_view control, std::size_t count, std::size_t kept,
                            std::function<std::string(std::size_t)> row) {
    ControlState& s = State(control);
    // Rows below kept stay as they are, and row is called only for the rest. With 5 entries, a
    // count of 8 and kept 5, it is called for rows 5, 6 and 7. With a count of 3, kept drops to 3
    // and no row is asked for. The clamp also stops resize from adding blank rows.
    kept = std::min({kept, count, s.entries.size()});
    s.entries.resize(kept);
    for (std::size_t i = kept; i < count; ++i) {
        s.entries.push_back(row(i));
        // Counts the calls to row over the control's life, so a test can tell how many rows were
        // really built.
        ++s.rowsAsked;
    }
    // A selected row stays selected only if its text was kept; numbers from kept upward now stand
    // for new rows or none.
    std::erase_if(s.selected,
                  [kept](int r) { return r < 0 || static_cast<std::size_t>(r) >= kept; });
    // With nothing kept the list is new and back at its start, as in SetEntries; otherwise it
    // stays where it was scrolled.
    if (kept == 0) s.shown = -1;
    Note("SetRows " + std::string(control) + " " + std::to_string(count) + " kept " +
         std::to_string(kept));
}

int RecordingView::CurrentEntry(std::string_view control) const {
    return State(control).current;
}

void RecordingView::SetCurrentEntry(std::string_view control, int entry) {
    State(control).current = entry;
    Note("SetCurrentEntry " + std::string(control) + " " + std::to_string(entry));
}

std::vector<int> RecordingView::SelectedEntries(std::string_view control) const {
    return State(control).selected;
}

void RecordingView::SelectEntries(std::string_view control, std::span<const int> rows) {
    ControlState& s = State(control);
    s.selected.clear();
    for (int row : rows) {
        if (row >= 0 && row < static_cast<int>(s.entries.size())) s.selected.push_back(row);
    }
    // unique removes only neighbouring duplicates, so the sort must come first. In a list of five
    // rows, {4, 1, 4, 9} loses the 9, sorts to {1, 4, 4} and ends as {1, 4}.
    std::sort(s.selected.begin(), s.selected.end());
    s.selected.erase(std::unique(s.selected.begin(), s.selected.end()), s.selected.end());
    Note("SelectEntries " + std::string(control) + " " + std::to_string(s.selected.size()));
}

void RecordingView::ShowEntry(std::string_view control, int entry) {
    State(control).shown = entry;
    Note("ShowEntry " + std::string(control) + " " + std::to_string(entry));
}

int RecordingView::Position(std::string_view control) const {
    return State(control).position;
}

void RecordingView::SetPosition(std::string_view control, int position) {
    State(control).position = position;
    Note("SetPosition " + std::string(control) + " " + std::to_string(position));
}

void RecordingView::SetTabStop(std::string_view control, bool stop) {
    State(control).tabStop = stop;
    Note("SetTabStop " + std::string(control) + (stop ? " on" : " off"));
}

void RecordingView::SetFocus(std::string_view control) {
    // Called only for its failure on an unknown name; the result is not needed.
    State(control);
    focused_ = std::string(control);
    Note("SetFocus " + std::string(control));
}

void RecordingView::SetCaret(std::string_view control, int position) {
    State(control).caret = position;
    Note("SetCaret " + std::string(control) + " " + std::to_string(position));
}

void RecordingView::SetOuterWidth(int twips) {
    outerWidth_ = twips;
    Note("SetOuterWidth " + std::to_string(twips));
}

void RecordingView::ShowBox(BoxIcon icon, std::string_view title, std::string_view text) {
    RecordedBox box{icon, std::string(title), std::string(text)};
    Note("ShowBox " + std::string(text));
    // The hook runs before the box joins boxes_, so it sees the view as it stands while the box is
    // up, and a TakeBoxes call from inside it would not return this box.
    if (inspect_) inspect_(box);
    boxes_.push_back(std::move(box));
}

bool RecordingView::Confirm(BoxIcon icon, std::string_view title, std::string_view text) {
    // A question is recorded like any other box, so TakeBoxes returns it too. The answer is
    // confirmAnswer_, whatever was asked.
    ShowBox(icon, title, text);
    return confirmAnswer_;
}

SaveChoice RecordingView::AskSavePath(std::string_view title, std::string_view suggestedName,
                                      std::span<const FileType> types) {
    std::string note = "AskSavePath " + std::string(title) + " " + std::string(suggestedName);
    for (const FileType& type : types) {
        // Each file type adds its description and pattern to the note, in the form " [Text
        // *.txt]", so a test can check what the dialog offered. No box is recorded.
        note += " [" + Shown(type.description) + " *." + std::string(type.extension) + "]";
    }
    Note(note);
    return savePath_;
}

void RecordingView::CopyText(std::string_view text) {
    clipboard_ = std::string(text);
    Note("CopyText " + clipboard_);
}

void RecordingView::Beep() {
    ++beeps_;
    Note("Beep");
}

void RecordingView::Announce(std::string_view text) {
    announced_.emplace_back(text);
    Note("Announce " + std::string(text));
}

void RecordingView::Close() {
    // Only a flag is set; the control states can still be read afterwards.
    closed_ = true;
    Note("Close");
}

}  // namespace tempovex::testing
