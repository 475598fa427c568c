// The in-process half of the Tape benchmark for the Qt build: opens Main as
// the program does, on the X screen of $DISPLAY, with the Tape that
// $XDG_DATA_HOME holds, and times what a user waits for:
//   press_closed  "=" to the repainted result, the Tape window closed
//   open_tape     Options > Tape to the Tape window's first paint
//   press_open    "=" to the repainted result and Tape window, which is open
// and, with the Tape window open and settled, rss_open (resident KiB). A
// message box is closed as soon as it shows and counted (boxes).
//   tape_driver LABEL PRESSES OPENS BUDGET_MS
// prints "LABEL FIGURE VALUE" lines. Each figure stops after PRESSES (or
// OPENS) samples, or after BUDGET_MS once it has three. A benchmark: it
// reports, never fails on a figure.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/common/version.h"
#include "core/common/window_set.h"
#include "qt/app/qt_desktop.h"
#include "qt/common/accessibility.h"
#include "qt/common/form_builder.h"
#include "qt/platform/desktop_system.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// How long one press or opening may take before it counts as hung.
constexpr double kWaitLimitMs = 60000;

// Sees every paint of every widget of the program, by the name of the window
// it is in and by the widget's own name, and closes each message box with
// OK as it shows (the Tape's notices would otherwise wait for a user).
class PaintWatch : public QObject {
  public:
    PaintWatch() { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

    void Reset() {
        windows_.clear();
        widgets_.clear();
    }
    bool WindowPainted(const QString& name) const { return windows_.contains(name); }
    bool WidgetPainted(const QString& name) const { return widgets_.contains(name); }
    int Boxes() const { return boxes_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            if (auto* widget = qobject_cast<QWidget*>(watched)) {
                windows_.insert(widget->window()->objectName());
                widgets_.insert(widget->objectName());
            }
        } else if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                ++boxes_;
                std::fprintf(stderr, "box: %s\n", qPrintable(box->text().left(120)));
                const QPointer<QMessageBox> shown(box);
                QTimer::singleShot(0, [shown] {
                    if (!shown) return;
                    if (QAbstractButton* ok = shown->button(QMessageBox::Ok)) {
                        ok->click();
                    } else {
                        shown->reject();
                    }
                });
            }
        }
        return false;
    }

  private:
    QSet<QString> windows_;
    QSet<QString> widgets_;
    int boxes_ = 0;
};

// Handles events until done() holds; the paints that made it hold have
// been flushed to the screen then, and the server has drawn them once the
// round trip of sync() is back. False when it did not come in time.
bool HandleUntil(const std::function<bool()>& done) {
    const Clock::time_point start = Clock::now();
    while (!done()) {
        if (MsSince(start) > kWaitLimitMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    QGuiApplication::sync();
    return true;
}

// Handles events for a while, untimed: what one step left behind (a
// caret's blink, the window system's answers) settles before the next.
void Settle(int ms) {
    const Clock::time_point start = Clock::now();
    while (MsSince(start) < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

QWidget* TopLevelNamed(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible()) return w;
    }
    return nullptr;
}

long ResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return std::strtol(line.constData() + 6, nullptr, 10);
    }
    return -1;
}

class Driver {
  public:
    Driver(std::string label, int presses, int opens, double budgetMs)
        : label_(std::move(label)), presses_(presses), opens_(opens), budgetMs_(budgetMs) {}

    int Run() {
        desktop_ = std::make_unique<tempovex::QtDesktop>(system_);
        desktop_->windows().Open(tempovex::WindowId::Main);
        main_ = desktop_->Window(tempovex::WindowId::Main);
        if (!HandleUntil([this] { return watch_.WindowPainted(QStringLiteral("Main")); })) {
            std::fprintf(stderr, "Main was never painted\n");
            return 1;
        }
        Settle(300);
        // The first press of each kind loads what it first needs; uncounted.
        Press(false);
        Repeat("press_closed", presses_, [this] { return Press(false); });
        Repeat("open_tape", opens_, [this] {
            const double ms = OpenTape();
            CloseTape();
            return ms;
        });
        if (OpenTape() < 0) return 1;
        Settle(1000);
        Print("rss_open", static_cast<double>(ResidentKiB()));
        Press(true);
        Repeat("press_open", presses_, [this] { return Press(true); });
        Print("boxes", watch_.Boxes());
        // What the program writes as it ends is not measured.
        main_ = nullptr;
        desktop_.reset();
        return 0;
    }

  private:
    QLineEdit* Field(const char* name) const {
        auto* field = main_->findChild<QLineEdit*>(QLatin1String(name));
        if (!field) qFatal("Main has no field %s", name);
        return field;
    }
    void Type(const char* name, const char* text) const {
        QLineEdit* field = Field(name);
        field->clear();
        QTest::keyClicks(field, QLatin1String(text));
    }
    void Click(const char* name) const {
        auto* button = main_->findChild<QPushButton*>(QLatin1String(name));
        if (!button) qFatal("Main has no button %s", name);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // One "=" on 1:30:00 + 0:45:30 with empty result fields, from the click
    // until the result shows on the screen (and the Tape window's new row,
    // when it is open); -1 when it never did.
    double Press(bool tapeOpen) {
        Click("Command6");
        Type("Display(0)", "1");
        Type("Display(1)", "30");
        Type("Display(2)", "0");
        Click("Command1");
        Type("Display(3)", "0");
        Type("Display(4)", "45");
        Type("Display(5)", "30");
        Settle(30);
        watch_.Reset();
        const Clock::time_point start = Clock::now();
        Click("Command5");
        const bool shown = HandleUntil([this, tapeOpen] {
            return watch_.WidgetPainted(QStringLiteral("Display(8)")) &&
                   (!tapeOpen || watch_.WindowPainted(QStringLiteral("Tape")));
        });
        const double ms = MsSince(start);
        if (!shown || Field("Display(8)")->text() != QLatin1String("30")) {
            std::fprintf(stderr, "%s: the result did not show\n", label_.c_str());
            return -1;
        }
        return ms;
    }

    double OpenTape() {
        auto* item = main_->findChild<QAction*>(QStringLiteral("TapeItem"));
        if (!item) qFatal("Main has no TapeItem");
        Settle(30);
        watch_.Reset();
        const Clock::time_point start = Clock::now();
        item->trigger();
        const bool shown = HandleUntil([this] {
            const QWidget* tape = TopLevelNamed(QStringLiteral("Tape"));
            return tape && watch_.WindowPainted(QStringLiteral("Tape"));
        });
        const double ms = MsSince(start);
        if (!shown) {
            std::fprintf(stderr, "%s: the Tape window was never painted\n", label_.c_str());
            return -1;
        }
        return ms;
    }

    void CloseTape() {
        if (QWidget* tape = TopLevelNamed(QStringLiteral("Tape"))) tape->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Settle(100);
    }

    void Repeat(const char* figure, int most, const std::function<double()>& once) {
        const Clock::time_point start = Clock::now();
        for (int n = 0; n < most && (n < 3 || MsSince(start) < budgetMs_); ++n) {
            const double ms = once();
            if (ms >= 0) Print(figure, ms);
        }
    }

    void Print(const char* figure, double value) const {
        std::printf("%s %s %.3f\n", label_.c_str(), figure, value);
        std::fflush(stdout);
    }

    std::string label_;
    int presses_;
    int opens_;
    double budgetMs_;
    PaintWatch watch_;
    tempovex::DesktopSystem system_;
    std::unique_ptr<tempovex::QtDesktop> desktop_;
    QWidget* main_ = nullptr;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: tape_driver LABEL PRESSES OPENS BUDGET_MS\n");
        return 2;
    }
    // As the program starts itself.
    QApplication::setApplicationName(QStringLiteral("Tempovex"));
    QApplication::setApplicationVersion(tempovex::ToQt(tempovex::kVersion));
    QApplication::setDesktopFileName(QStringLiteral("org.tempovex.Tempovex"));
    tempovex::InstallAccessibility();
    Driver driver(argv[1], std::max(1, std::atoi(argv[2])), std::max(1, std::atoi(argv[3])),
                  std::atof(argv[4]));
    return driver.Run();
}
