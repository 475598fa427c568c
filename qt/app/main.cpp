// Tempovex for Linux: Main first; the program ends when its last window
// closes. With the options of the command line (tempovex --eval ...) it
// answers on its standard streams instead and ends, before anything of a
// window exists, so it needs no display.
#include <QApplication>
#include <iostream>
#include <memory>
#include <string_view>
#include <vector>

#include "core/app/command_line.h"
#include "core/common/language_choice.h"
#include "core/common/version.h"
#include "core/common/window_set.h"
#include "core/tape/tape_book.h"
#include "qt/app/qt_desktop.h"
#include "qt/common/accessibility.h"
#include "qt/common/form_builder.h"
#include "qt/common/qt_translations.h"
#include "qt/platform/desktop_system.h"
#include "qt/platform/settings_store.h"
#include "qt/platform/system_languages.h"
#include "qt/platform/tape_file.h"

namespace {

int RunFromShell(const tempovex::CommandLine& command) {
    // The Tape the windows keep, in the same file and through the same
    // book, so a running copy sees the entries come in.
    std::unique_ptr<tempovex::QtTapeFile> file;
    std::unique_ptr<tempovex::TapeBook> tape;
    if (command.action == tempovex::CommandLine::Action::Eval && command.tape) {
        file = std::make_unique<tempovex::QtTapeFile>();
        tape = std::make_unique<tempovex::TapeBook>(*file, tempovex::kTapeLimit,
                                                    tempovex::TapeStart::Now);
    }
    return tempovex::RunCommandLine(command, std::cin, std::cout, std::cerr, tape.get());
}

}  // namespace

int main(int argc, char* argv[]) {
    // Before any text is made, the command line's too: the Tape's notices
    // are written as it starts.
    tempovex::SetCurrentLanguage(tempovex::LanguageOfRun(
        tempovex::QtSettings().Read(tempovex::kLanguageSetting), tempovex::SystemLanguages()));
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const tempovex::CommandLine command = tempovex::ReadCommandLine(arguments);
    if (command.action != tempovex::CommandLine::Action::Windows) return RunFromShell(command);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tempovex"));
    QApplication::setApplicationVersion(tempovex::ToQt(tempovex::kVersion));
    QApplication::setDesktopFileName(QStringLiteral("org.tempovex.Tempovex"));
    tempovex::InstallAccessibility();
    tempovex::InstallQtTranslations(app, tempovex::CurrentLanguage());

    tempovex::DesktopSystem system;
    tempovex::QtDesktop desktop(system);
    desktop.windows().Open(tempovex::WindowId::Main);
    return QApplication::exec();
}
