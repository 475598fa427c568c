#include "qt/app/about_window.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <algorithm>

#include "core/app/about_form.h"
#include "core/platform/default_system.h"
#include "qt/app/program_icon.h"
#include "qt/common/twips.h"

namespace tempovex {

namespace {

constexpr int kIconPixels = 32;

// A label whose text is longer than its place keeps its right edge and
// grows to the left, up to leftmost (in pixels); what still does not fit
// ends in an ellipsis. True when the text had to be cut.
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

frmAbout::frmAbout()
    : FormWindow(AboutForm()), ownSystem_(DefaultSystemAccess()), presenter_(view(), *ownSystem_) {
    Finish();
}

frmAbout::frmAbout(SystemAccess& system) : FormWindow(AboutForm()), presenter_(view(), system) {
    Finish();
}

frmAbout::~frmAbout() = default;

void frmAbout::Finish() {
    const QIcon icon =
        QApplication::windowIcon().isNull() ? ProgramIcon() : QApplication::windowIcon();
    setWindowIcon(icon);
    qobject_cast<QLabel*>(Control("picIcon"))->setPixmap(icon.pixmap(kIconPixels, kIconPixels));

    auto* label1 = qobject_cast<QLabel*>(Control("Label1"));
    // A cut credit line shows in full as the label's tooltip.
    if (FitLeftwards(label1, Twips(kCreditLineLeftmost)))
        label1->setToolTip(label1->accessibleName());

    // The address may grow over Label2's line up to the end of its sentence,
    // never over the sentence itself.
    const auto* label2 = qobject_cast<QLabel*>(Control("Label2"));
    auto* label3 = qobject_cast<QLabel*>(Control("Label3"));
    FitLeftwards(label3, label2->x() + label2->fontMetrics().horizontalAdvance(label2->text() +
                                                                               QLatin1Char(' ')));

    Attach(presenter_);
}

}  // namespace tempovex
