// Developer tool for looking at a window for real (under Xvfb, say): opens
// one window as the program does, applies a few user actions to it and
// optionally saves a picture.
//   show_window Main|Date|Information|frmAbout|StdMil|Tape|Help [actions...]
//               [--grab out.png] [--stay]
// Actions, applied in order once the window is shown:
//   --type Name=text   type text into the line edit Name
//   --enter Name       press Enter in the line edit Name
//   --click Name       click the button, option or check box Name
//   --trigger Name     trigger the menu action Name
//   --select Name=i    select entry i of the list Name
//   --value Name=v     set the scroll bar Name to v
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <optional>

#include "core/app/windows.h"
#include "core/common/language_choice.h"
#include "qt/app/qt_desktop.h"
#include "qt/common/program_icon.h"
#include "qt/platform/desktop_system.h"
#include "qt/platform/system_languages.h"

namespace {

// The window whose form has that name.
std::optional<tempovex::WindowId> WindowNamed(const QString& name) {
    using tempovex::WindowId;
    for (std::size_t i = 0; i < static_cast<std::size_t>(WindowId::kCount); ++i) {
        const auto id = static_cast<WindowId>(i);
        if (tempovex::ToQt(tempovex::FormOf(id).name) == name) return id;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(tempovex::ProgramIcon());
    const QStringList args = QApplication::arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr,
                     "usage: show_window WindowName [actions] [--grab file.png] [--stay]\n");
        return 2;
    }
    const std::optional<tempovex::WindowId> id = WindowNamed(args[0]);
    if (!id) {
        std::fprintf(stderr, "unknown window %s\n", qPrintable(args[0]));
        return 2;
    }
    // In the language the program would speak here: LANGUAGE=de shows it in
    // German.
    tempovex::SetCurrentLanguage(tempovex::ChooseLanguage(tempovex::SystemLanguages()));
    tempovex::DesktopSystem system;
    tempovex::QtDesktop desktop(system);
    desktop.windows().Open(*id);
    // An action may close it.
    const QPointer<QWidget> window = desktop.Window(*id);
    if (!QTest::qWaitForWindowExposed(window)) QTest::qWait(200);

    QString grabFile;
    bool stay = false;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const QString next = i + 1 < args.size() ? args[i + 1] : QString();
        const QString target = next.section('=', 0, 0);
        const QString value = next.section('=', 1);
        if (a == "--stay") {
            stay = true;
            continue;
        }
        ++i;
        if (!window) {
            std::fprintf(stderr, "the window closed before %s\n", qPrintable(a));
            return 1;
        }
        if (a == "--grab") {
            grabFile = next;
        } else if (a == "--type") {
            if (auto* f = window->findChild<QLineEdit*>(target)) QTest::keyClicks(f, value);
        } else if (a == "--enter") {
            if (auto* f = window->findChild<QLineEdit*>(next)) {
                f->setFocus();
                QTest::keyClick(f, Qt::Key_Return);
            }
        } else if (a == "--click") {
            if (auto* b = window->findChild<QAbstractButton*>(next)) b->click();
        } else if (a == "--trigger") {
            if (auto* act = window->findChild<QAction*>(next)) act->trigger();
        } else if (a == "--select") {
            if (auto* c = window->findChild<QComboBox*>(target)) c->setCurrentIndex(value.toInt());
        } else if (a == "--value") {
            if (auto* s = window->findChild<QAbstractSlider*>(target)) s->setValue(value.toInt());
        } else {
            std::fprintf(stderr, "unknown action %s\n", qPrintable(a));
            return 2;
        }
        QTest::qWait(50);
    }
    QTest::qWait(300);
    if (!grabFile.isEmpty()) {
        if (!window) {
            std::fprintf(stderr, "the window closed before the picture\n");
            return 1;
        }
        const QPixmap picture = window->grab();
        if (!picture.save(grabFile)) {
            std::fprintf(stderr, "could not save %s\n", qPrintable(grabFile));
            return 1;
        }
    }
    if (stay) return QApplication::exec();
    return 0;
}
