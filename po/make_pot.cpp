// Writes po/tempovex.pot, the template of the translations, from the
// catalogue: one entry a text, its English as msgid, the entry's name as
// msgctxt where two entries share their English, and a comment for the
// translator saying where the text shows and how much room it has there,
// read from the forms. With --check it only compares the file with what it
// would write, so that a test can say the template is behind the catalogue.
//
//   tempovex_pot po/tempovex.pot
//   tempovex_pot --check po/tempovex.pot
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/app/windows.h"
#include "core/common/form.h"
#include "core/common/texts.h"

using namespace tempovex;

namespace {

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                out += c;
        }
    }
    return out + "\"";
}

// A text with line ends is written one line a piece, as gettext's tools do.
std::string PoString(std::string_view keyword, std::string_view text) {
    std::string out(keyword);
    if (text.find('\n') == std::string_view::npos || text.find('\n') + 1 == text.size()) {
        return out + " " + Quoted(text) + "\n";
    }
    out += " \"\"\n";
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find('\n', from);
        const std::size_t to = end == std::string_view::npos ? text.size() : end + 1;
        out += Quoted(text.substr(from, to - from)) + "\n";
        from = to;
    }
    return out;
}

std::string KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
            return "label";
        case ControlKind::Field:
            return "field";
        case ControlKind::Button:
            return "button";
        case ControlKind::Option:
            return "option button";
        case ControlKind::CheckBox:
            return "check box";
        case ControlKind::Frame:
            return "frame title";
        case ControlKind::List:
            return "list";
        case ControlKind::ScrollBar:
            return "scroll bar";
        case ControlKind::Light:
            return "light";
        case ControlKind::Line:
            return "line";
        case ControlKind::Picture:
            return "picture";
        case ControlKind::Link:
            return "link";
        case ControlKind::ListBox:
            return "list of rows";
        case ControlKind::TextArea:
            return "text area";
    }
    return "control";
}

std::string Room(const Place& place) {
    std::ostringstream out;
    // 15 twips a pixel at 96 DPI.
    out << place.width / 15 << " px wide";
    if (place.height > 0) out << ", " << place.height / 15 << " px high";
    return out.str();
}

std::map<std::size_t, std::vector<std::string>> Uses() {
    std::map<std::size_t, std::vector<std::string>> uses;
    auto add = [&uses](const UiText& text, const std::string& where) {
        if (text.fromCatalogue) uses[static_cast<std::size_t>(text.id)].push_back(where);
    };
    for (std::size_t w = 0; w < static_cast<std::size_t>(WindowId::kCount); ++w) {
        const Form& form = FormOf(static_cast<WindowId>(w));
        const std::string window(form.name);
        add(form.caption, window + ": the window's title bar");
        for (const Menu& menu : form.menus) {
            add(menu.caption, window +
                                  ": a menu of the menu bar; the letter after & is its "
                                  "access key, unlike the other menus' letters");
            for (const MenuEntry& entry : menu.entries) {
                add(entry.caption, window + ": an entry of the menu \"" +
                                       std::string(Text(menu.caption.id, Language::English)) +
                                       "\"; the letter after & is its access key, unlike the "
                                       "other entries' letters of that menu");
                for (const MenuEntry& sub : entry.entries) {
                    add(sub.caption, window + ": an entry of the menu \"" +
                                         std::string(Text(entry.caption.id, Language::English)) +
                                         "\"; the letter after & is its access key");
                }
            }
        }
        ForEachControl(form, [&](const Control& c) {
            const std::string control =
                window + ", " + KindName(c.kind) + " " + std::string(c.name);
            std::string caption = control + ": its text in " + Room(c.place) + " at " +
                                  std::to_string(c.font.points).substr(0, 4) + " pt" +
                                  (c.font.bold ? " bold" : "");
            if (c.kind == ControlKind::Button) {
                caption += ", frame included";
            } else if (c.kind == ControlKind::Option || c.kind == ControlKind::CheckBox) {
                caption += ", its box included";
            }
            if (c.wrap) caption += ", wrapping at word ends";
            add(c.caption, caption + "; shorten it rather than pass that room");
            add(c.toolTip, control + ": its tooltip, no fixed room");
            add(c.spoken, control + ": what a screen reader calls it, never shown");
            add(c.description, control + ": what a screen reader says of it, never shown");
            for (const ContextEntry& entry : c.contextMenu) {
                add(entry.caption, control + ": an entry of its context menu");
            }
        });
    }
    return uses;
}

std::string Template() {
    std::map<std::string_view, int> sharing;
    for (std::size_t i = 0; i < kTextCount; ++i) {
        ++sharing[Text(static_cast<TextId>(i), Language::English)];
    }
    const auto uses = Uses();
    std::string out =
        "# The texts of Tempovex, the template of its translations, made from the\n"
        "# catalogue by the target \"pot\": do not edit.\n"
        "msgid \"\"\n"
        "msgstr \"\"\n"
        "\"Project-Id-Version: Tempovex\\n\"\n"
        "\"MIME-Version: 1.0\\n\"\n"
        "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
        "\"Content-Transfer-Encoding: 8bit\\n\"\n";
    for (std::size_t i = 0; i < kTextCount; ++i) {
        const auto id = static_cast<TextId>(i);
        if (IsFixedText(id)) continue;
        const std::string_view english = Text(id, Language::English);
        out += "\n";
        const auto use = uses.find(i);
        if (use == uses.end()) {
            out += "#. " + std::string(NameOf(id)) +
                   ": a box's text, an announcement, a notice or part of a composed text; no "
                   "fixed room\n";
        } else {
            out += "#. " + std::string(NameOf(id)) + "\n";
            for (const std::string& where : use->second) out += "#. " + where + "\n";
        }
        if (english.find('{') != std::string_view::npos) {
            out += "#. {0}, {1}, ...: what the program puts there; keep every one\n";
        }
        if (sharing[english] > 1) out += PoString("msgctxt", NameOf(id));
        out += PoString("msgid", english);
        out += "msgstr \"\"\n";
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const bool check = argc == 3 && std::string(argv[1]) == "--check";
    if (argc != 2 && !check) {
        std::cerr << "usage: tempovex_pot [--check] po/tempovex.pot\n";
        return 2;
    }
    const std::string path = argv[argc - 1];
    const std::string made = Template();
    if (check) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream kept;
        kept << in.rdbuf();
        if (kept.str() == made) return 0;
        std::cerr << path << " is not the catalogue's template: make it again with the target "
                  << "\"pot\" and bring the .po files in step (msgmerge --update)\n";
        return 1;
    }
    std::ofstream out(path, std::ios::binary);
    out << made;
    return out ? 0 : 1;
}
