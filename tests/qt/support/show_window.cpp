// Developer tool for looking at a window for real (under Xvfb, say): builds
// one window, applies a few user actions to it and optionally saves a picture.
//   show_window Main|Date|Information|frmAbout|StdMil [actions...] [--grab out.png] [--stay]
// Actions, applied in order once the window is shown:
//   --type Name=text   type text into the line edit Name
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
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <memory>

#include "qt/app/about_window.h"
#include "qt/app/main_window.h"
#include "qt/app/program_icon.h"
#include "qt/dates/date_window.h"
#include "qt/dates/information_window.h"
#include "qt/stdmil/stdmil_window.h"

namespace {

std::unique_ptr<QWidget> Build(const QString& name) {
    using namespace tempovex;
    if (name == "Main") return std::make_unique<Main>();
    if (name == "Date") return std::make_unique<Date>();
    if (name == "Information") return std::make_unique<Information>();
    if (name == "frmAbout") return std::make_unique<frmAbout>();
    if (name == "StdMil") return std::make_unique<StdMil>();
    return nullptr;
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
    std::unique_ptr<QWidget> window = Build(args[0]);
    if (!window) {
        std::fprintf(stderr, "unknown window %s\n", qPrintable(args[0]));
        return 2;
    }
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) QTest::qWait(200);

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
        if (a == "--grab") {
            grabFile = next;
        } else if (a == "--type") {
            if (auto* f = window->findChild<QLineEdit*>(target)) QTest::keyClicks(f, value);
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
        const QPixmap picture = window->grab();
        if (!picture.save(grabFile)) {
            std::fprintf(stderr, "could not save %s\n", qPrintable(grabFile));
            return 1;
        }
    }
    if (stay) return QApplication::exec();
    return 0;
}
