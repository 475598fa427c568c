#include "qt/app/about_window.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <functional>
#include <utility>

#include "qt/common/controls.h"
#include "qt/common/field_text.h"
#include "qt/common/fonts.h"
#include "qt/common/message_box.h"
#include "qt/common/twips.h"
#include "core/platform/default_system.h"
#include "core/platform/mail_link.h"
#include "core/platform/sys_info.h"

namespace tempovex {

namespace {

constexpr int kClientWidth = 5730;
constexpr int kClientHeight = 2505;
constexpr int kIconPixels = 32;

const QString kFeedbackAddress = QStringLiteral(TEMPOVEX_FEEDBACK_ADDRESS);
const QString kCreditLine = QStringLiteral(TEMPOVEX_CREDIT_LINE);

// Label3: text that looks and acts like a link. A click, or Space while it
// has the focus, opens it, so the keyboard reaches it too; Enter is left to
// the window, whose default button closes it.
class LinkLabel : public QLabel {
  public:
    LinkLabel(const QString& text, QWidget* parent, std::function<void()> open)
        : QLabel(text, parent), open_(std::move(open)) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    }

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            open_();
            event->accept();
            return;
        }
        QLabel::mouseReleaseEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
            case Qt::Key_Space:
                if (event->modifiers() == Qt::NoModifier ||
                    event->modifiers() == Qt::KeypadModifier) {
                    open_();
                    event->accept();
                    return;
                }
                break;
            default:
                break;
        }
        QLabel::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (!hasFocus()) return;
        // The focus rectangle shows where Enter and Space go.
        QPainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }

  private:
    std::function<void()> open_;
};

QWidget* MakeLine(QWidget* parent, const QString& name, Place place, const QColor& colour) {
    auto* line = new QWidget(parent);
    line->setObjectName(name);
    line->setGeometry(Twips(place.left), Twips(place.top), Twips(place.width), place.height);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    return line;
}

// The credit line and the feedback address are settings of the build and
// may be longer than their places: such a label keeps its right edge and
// grows to the left, up to leftmost (in pixels); what still does not fit ends
// in an ellipsis. True when the text had to be cut.
bool FitLeftwards(QLabel* label, int leftmost) {
    const QString text = label->text();
    const int needed = label->fontMetrics().horizontalAdvance(text) + 1;
    if (needed <= label->width()) return false;
    const int right = label->geometry().right() + 1;
    const int widest = std::max(right - leftmost, label->width());
    const int width = std::min(needed, widest);
    label->setGeometry(right - width, label->y(), width, label->height());
    if (needed <= widest) return false;
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, width));
    return true;
}

}  // namespace

frmAbout::frmAbout() : ownSystem_(DefaultSystemAccess()), system_(*ownSystem_) {
    Build();
}

frmAbout::frmAbout(SystemAccess& system) : system_(system) {
    Build();
}

frmAbout::~frmAbout() = default;

void frmAbout::Build() {
    // A tool window has no task-bar entry; the fixed border has no minimise
    // or maximise button.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // A tool window would not keep the program running on its own once Main
    // is closed; this one does, like every other window of the program.
    setAttribute(Qt::WA_QuitOnClose, true);
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Tempovex v2"));
    setModal(false);
    setFixedSize(Twips(kClientWidth), Twips(kClientHeight));

    const QFont bold = SansSerifFont(9.75);
    const QFont plain = SansSerifFont(8.25, {.bold = false});

    const QIcon icon = QApplication::windowIcon().isNull()
                           ? QIcon(QStringLiteral(":/icons/tempovex.svg"))
                           : QApplication::windowIcon();
    setWindowIcon(icon);
    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    PlaceWidget(picIcon, {240, 240, 540, 540});
    picIcon->setAlignment(Qt::AlignCenter);
    picIcon->setPixmap(icon.pixmap(kIconPixels, kIconPixels));
    picIcon->setAccessibleName(QStringLiteral("Tempovex icon"));

    QLabel* lblTitle = MakeLabel(this, QStringLiteral("lblTitle"), QStringLiteral("Tempovex v2"),
                                 {1050, 120, 3885, 405}, SansSerifFont(13.5));
    QPalette titlePalette = lblTitle->palette();
    titlePalette.setColor(QPalette::WindowText, Qt::black);
    lblTitle->setPalette(titlePalette);

    MakeLabel(this, QStringLiteral("lblVersion"), QStringLiteral("Version 2.1"),
              {1080, 600, 1365, 225}, bold);
    QLabel* label1 =
        MakeLabel(this, QStringLiteral("Label1"), kCreditLine, {3720, 600, 1935, 255}, bold);
    label1->setAccessibleName(kCreditLine);
    if (FitLeftwards(label1, Twips(1080 + 1365 + 120))) label1->setToolTip(kCreditLine);
    QLabel* label2 =
        MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("Send comments or feedback to"),
                  {120, 960, 5415, 255}, bold);

    auto* label3 = new LinkLabel(kFeedbackAddress, this, [this] { Label3Click(); });
    label3->setObjectName(QStringLiteral("Label3"));
    label3->setFont(SansSerifFont(9.75, {.underline = true}));
    PlaceWidget(label3, {3480, 949, 2175, 255});
    label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label3->setForegroundRole(QPalette::Highlight);
    label3->setToolTip(QStringLiteral("Click Once"));
    label3->setAccessibleName(QStringLiteral("Send feedback by mail to ") + kFeedbackAddress);
    label3->setAccessibleDescription(QStringLiteral("Click Once"));
    // Drawn over the end of Label2's line, as a link within the sentence,
    // never over the sentence itself.
    label3->raise();
    const QFontMetrics sentence = label2->fontMetrics();
    FitLeftwards(label3,
                 label2->x() + sentence.horizontalAdvance(label2->text() + QLatin1Char(' ')));

    MakeLine(this, QStringLiteral("Line1(0)"), {0, 1320, 5760, 2}, Qt::white);
    MakeLine(this, QStringLiteral("Line1(1)"), {0, 1440, 5760, 1}, QColor(128, 128, 128));

    cmdOK_ = MakeButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"),
                        {4245, 1560, 1260, 345}, plain);
    QPushButton* cmdSysInfo =
        MakeButton(this, QStringLiteral("cmdSysInfo"), QStringLiteral("&System Info..."),
                   {4260, 2040, 1245, 345}, plain);
    // The focused button takes Enter; elsewhere Enter goes to OK.
    cmdOK_->setAutoDefault(true);
    cmdOK_->setDefault(true);
    cmdSysInfo->setAutoDefault(true);
    cmdOK_->setAccessibleName(QStringLiteral("OK, close the About window"));
    cmdSysInfo->setAccessibleName(QStringLiteral("System Info"));
    cmdSysInfo->setAccessibleDescription(QStringLiteral("Starts the system information program"));
    connect(cmdOK_, &QPushButton::clicked, this, &frmAbout::cmdOKClick);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfoClick);

    setTabOrder(cmdOK_, cmdSysInfo);
    setTabOrder(cmdSysInfo, label3);
    cmdOK_->setFocus();

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
    // Esc presses OK wherever the focus is.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdOK_->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmAbout::cmdOKClick() {
    close();
}

void frmAbout::cmdSysInfoClick() {
    StartSysInfo();
}

void frmAbout::StartSysInfo() {
    if (FindAndStartSysInfo(system_)) return;
    ShowPlain(this, QStringLiteral("System Information Is Unavailable At This Time"));
}

void frmAbout::Label3Click() {
    system_.OpenLink(MailLink(ToStd(kFeedbackAddress)), static_cast<std::uintptr_t>(winId()));
}

}  // namespace tempovex
