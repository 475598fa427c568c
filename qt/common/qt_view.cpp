/*
 * Carries out a presenter's calls on the widgets of one window. A call that names a control looks
 * it up in built_ through Widget, and casts then choose what its kind of widget can do; where no
 * cast fits, a read gives an empty or default value. Text crosses as std::string on the
 * presenter's side and QString on Qt's, and text positions are converted between characters and
 * UTF-16 units on the way. Boxes, the file dialog and the size of the window go through window_
 * instead.
 */
#include "qt/common/qt_view.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <algorithm>

#include "qt/common/accessibility.h"
#include "qt/common/message_box.h"
#include "qt/common/row_list.h"
#include "qt/common/twips.h"

namespace tempovex {

namespace {

// toStdString gives UTF-8, whatever the system's locale.
std::string ToStd(const QString& text) {
    return text.toStdString();
}

}  // namespace

QWidget* QtView::Widget(std::string_view control) const {
    QWidget* widget = built_.Find(control);
    // qFatal ends the program, so callers use the result without a null check; a name must be
    // known before it is passed here.
    if (!widget) qFatal("no control named %.*s", static_cast<int>(control.size()), control.data());
    return widget;
}

std::string QtView::Text(std::string_view control) const {
    QWidget* w = Widget(control);
    if (auto* field = qobject_cast<QLineEdit*>(w)) return ToStd(field->text());
    if (auto* label = qobject_cast<QLabel*>(w)) return ToStd(label->text());
    if (auto* list = qobject_cast<QComboBox*>(w)) return ToStd(list->currentText());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return ToStd(button->text());
    if (auto* frame = qobject_cast<QGroupBox*>(w)) return ToStd(frame->title());
    if (auto* area = qobject_cast<QPlainTextEdit*>(w)) return ToStd(area->toPlainText());
    // A kind of widget without text reads as empty.
    return {};
}

// A combo box has no branch here, though Text reads its current entry: its text follows from
// SetEntries and SetCurrentEntry.
void QtView::SetText(std::string_view control, std::string_view text) {
    QWidget* w = Widget(control);
    const QString t = ToQt(text);
    // QLineEdit::setText cuts a text to the field's maximum length itself.
    if (auto* field = qobject_cast<QLineEdit*>(w)) return field->setText(t);
    if (auto* label = qobject_cast<QLabel*>(w)) return label->setText(t);
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->setText(t);
    if (auto* frame = qobject_cast<QGroupBox*>(w)) return frame->setTitle(t);
    if (auto* area = qobject_cast<QPlainTextEdit*>(w)) return area->setPlainText(t);
}

bool QtView::Visible(std::string_view control) const {
    // isHidden tells whether the control itself was hidden. isVisible would also be false for as
    // long as the window around it is not shown.
    return !Widget(control)->isHidden();
}

void QtView::SetVisible(std::string_view control, bool visible) {
    Widget(control)->setVisible(visible);
}

void QtView::SetEnabled(std::string_view control, bool enabled) {
    Widget(control)->setEnabled(enabled);
}

void QtView::SetToolTip(std::string_view control, std::string_view toolTip) {
    // The qualifier is needed: inside the class the plain name finds this member, not the free
    // function that takes a widget.
    tempovex::SetToolTip(Widget(control), ToQt(toolTip));
}

void QtView::SetSpokenName(std::string_view control, std::string_view name) {
    Widget(control)->setAccessibleName(ToQt(name));
}

void QtView::SetMaxLength(std::string_view control, int length) {
    if (auto* field = qobject_cast<QLineEdit*>(Widget(control))) field->setMaxLength(length);
}

TextRange QtView::Selection(std::string_view control) const {
    const auto* field = qobject_cast<const QLineEdit*>(Widget(control));
    if (!field) return {};
    // Qt counts UTF-16 units; the core counts characters.
    const QString text = field->text();
    // Counts the characters in the first units of the text. In a text of "a", an emoji and "b",
    // unit position 3 lies after the emoji and becomes character 2.
    const auto characters = [&text](int units) {
        return static_cast<std::size_t>(text.left(units).toUcs4().size());
    };
    // With nothing selected, selectionStart is -1, so both ends are taken from the caret.
    if (!field->hasSelectedText()) {
        const std::size_t caret = characters(field->cursorPosition());
        return {caret, caret};
    }
    return {characters(field->selectionStart()), characters(field->selectionEnd())};
}

void QtView::SetSelection(std::string_view control, TextRange range) {
    auto* field = qobject_cast<QLineEdit*>(Widget(control));
    if (!field) return;
    const QString text = field->text();
    // The way back from characters to units: a surrogate pair is stepped over as one character, so
    // character 2 of "a", an emoji and "b" is unit 3. A count beyond the end stops at the end of
    // the text.
    const auto units = [&text](std::size_t characters) {
        qsizetype i = 0;
        for (std::size_t count = 0; i < text.size() && count < characters; ++count) {
            i += text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        }
        return static_cast<int>(i);
    };
    const int from = units(range.from);
    const int to = units(range.to);
    if (from == to) {
        field->setCursorPosition(from);
    } else {
        // The caret ends at range.to in either direction: with to before from the length is
        // negative, and Qt selects backwards.
        field->setSelection(from, to - from);
    }
}

int QtView::MaxLength(std::string_view control) const {
    const auto* field = qobject_cast<const QLineEdit*>(Widget(control));
    // A control that is no line edit has no limit to report.
    return field ? field->maxLength() : kNoLimit;
}

void QtView::SetPlace(std::string_view control, Place place) {
    QWidget* widget = Widget(control);
    const QRect rect = TwipsRect(place);
    // Where a resizable window has grown, the control's anchor takes it on
    // from its new place.
    const auto found = built_.places.find(control);
    // The plain rectangle is kept, before AnchoredPlace adapts it to the window's present size.
    if (found != built_.places.end()) found->second = rect;
    // The lookup in specs is not checked: every control placed here must have its spec in built_.
    widget->setGeometry(AnchoredPlace(built_, *built_.specs.find(control)->second, rect));
}

void QtView::SetColour(std::string_view control, Colour colour) {
    ApplyColour(Widget(control), colour, window_->palette());
}

void QtView::SetLight(std::string_view control, bool on) {
    ApplyBackground(Widget(control), on ? kLightOn : SystemColour(Colour::Role::ButtonFace),
                    window_->palette());
}

bool QtView::Checked(std::string_view control) const {
    // Menu entries come first, because Widget ends the program on a name that is not among the
    // controls. SetChecked keeps the same order.
    if (QAction* entry = built_.FindEntry(control)) return entry->isChecked();
    if (auto* button = qobject_cast<QAbstractButton*>(Widget(control))) return button->isChecked();
    return false;
}

void QtView::SetChecked(std::string_view control, bool checked) {
    if (QAction* entry = built_.FindEntry(control)) return entry->setChecked(checked);
    if (auto* button = qobject_cast<QAbstractButton*>(Widget(control))) button->setChecked(checked);
}

void QtView::SetEntries(std::string_view control, std::span<const std::string_view> entries) {
    QWidget* w = Widget(control);
    if (auto* list = qobject_cast<QComboBox*>(w)) {
        // Clearing drops the current entry, and Qt makes the first one added to an empty combo box
        // current unless it has placeholder text. A choice has to be set after the entries, not
        // before.
        list->clear();
        for (std::string_view entry : entries) list->addItem(ToQt(entry));
    } else if (auto* rows = qobject_cast<RowList*>(w)) {
        QStringList texts;
        texts.reserve(static_cast<qsizetype>(entries.size()));
        for (std::string_view entry : entries) texts << ToQt(entry);
        rows->rows().SetTexts(std::move(texts));
    }
}

void QtView::SetRows(std::string_view control, std::size_t count, std::size_t kept,
                     std::function<std::string(std::size_t)> row) {
    if (auto* rows = qobject_cast<RowList*>(Widget(control))) {
        rows->rows().SetRows(count, kept, std::move(row));
    } else {
        // Other kinds of control are left to the base class. Only one branch runs, so row is moved
        // from once.
        View::SetRows(control, count, kept, std::move(row));
    }
}

int QtView::CurrentEntry(std::string_view control) const {
    QWidget* w = Widget(control);
    if (auto* list = qobject_cast<QComboBox*>(w)) return list->currentIndex();
    // With no current row the index is invalid and its row is -1, the same answer as for a combo
    // box without a choice.
    if (auto* rows = qobject_cast<RowList*>(w)) return rows->currentIndex().row();
    return -1;
}

void QtView::SetCurrentEntry(std::string_view control, int entry) {
    QWidget* w = Widget(control);
    if (auto* list = qobject_cast<QComboBox*>(w)) list->setCurrentIndex(entry);
    if (auto* rows = qobject_cast<RowList*>(w)) {
        // The current row moves; the selection stays as it is.
        rows->selectionModel()->setCurrentIndex(rows->model()->index(entry, 0),
                                                QItemSelectionModel::NoUpdate);
    }
}

std::vector<int> QtView::SelectedEntries(std::string_view control) const {
    std::vector<int> rows;
    if (auto* list = qobject_cast<RowList*>(Widget(control))) {
        for (const QModelIndex& index : list->selectionModel()->selectedRows()) {
            rows.push_back(index.row());
        }
        // The selection model gives the rows by its ranges, which follow the order of selecting;
        // callers get them ascending.
        std::sort(rows.begin(), rows.end());
    }
    return rows;
}

void QtView::SelectEntries(std::string_view control, std::span<const int> rows) {
    auto* list = qobject_cast<RowList*>(Widget(control));
    if (!list) return;
    const int count = list->model()->rowCount();
    // One selection of whole runs of rows: a row at a time would tell the
    // list's watchers (a screen reader among them) once per row.
    std::vector<int> sorted;
    for (int row : rows) {
        // Rows outside the list are dropped here, so the indexes made below are within it.
        if (row >= 0 && row < count) sorted.push_back(row);
    }
    std::sort(sorted.begin(), sorted.end());
    QItemSelection selection;
    const QAbstractItemModel* model = list->model();
    // Joins neighbours into runs; the test with <= lets a duplicate pass as part of its run. Rows
    // 5, 2, 3, 3 are sorted to 2, 3, 3, 5 and give two runs, 2 to 3 and 5 to 5.
    for (std::size_t i = 0; i < sorted.size();) {
        std::size_t last = i;
        while (last + 1 < sorted.size() && sorted[last + 1] <= sorted[last] + 1) ++last;
        selection.select(model->index(sorted[i], 0), model->index(sorted[last], 0));
        i = last + 1;
    }
    // Replaces the old selection in one step; with no rows left it just clears it.
    list->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void QtView::ShowEntry(std::string_view control, int entry) {
    auto* list = qobject_cast<RowList*>(Widget(control));
    if (!list) return;
    const QModelIndex row = list->model()->index(entry, 0);
    // scrollTo moves the list only as far as needed, so a row already in full view stays where it
    // is.
    if (row.isValid()) list->scrollTo(row);
}

int QtView::Position(std::string_view control) const {
    if (auto* bar = qobject_cast<QScrollBar*>(Widget(control))) return bar->value();
    return 0;
}

void QtView::SetPosition(std::string_view control, int position) {
    if (auto* bar = qobject_cast<QScrollBar*>(Widget(control))) {
        // The presenter runs the change handler itself.
        const QSignalBlocker quiet(bar);
        // The bar holds the value within its range, so Position can read back a different number.
        bar->setValue(position);
    }
}

// QLineEdit::setText starts the field's undo history anew, as the view
// promises.
bool QtView::CanUndoTyping(std::string_view control) const {
    const auto* field = qobject_cast<const QLineEdit*>(Widget(control));
    return field && field->isUndoAvailable();
}

void QtView::UndoTyping(std::string_view control) {
    if (auto* field = qobject_cast<QLineEdit*>(Widget(control))) field->undo();
}

void QtView::SetTabStop(std::string_view control, bool stop) {
    // Without the tab stop the Tab key passes the control over, but a click still gives it the
    // focus.
    Widget(control)->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
}

std::string QtView::Focused() const {
    const QWidget* focus = QApplication::focusWidget();
    // The focus widget is the whole application's, so it may belong to another window; that counts
    // as no focus here.
    if (!focus || !window_->isAncestorOf(focus)) return {};
    for (const auto& [name, widget] : built_.controls) {
        // Found by the widget itself: focus on an unnamed widget nested in a control gives an
        // empty name.
        if (widget == focus) return name;
    }
    return {};
}

void QtView::SetFocus(std::string_view control) {
    Widget(control)->setFocus(Qt::OtherFocusReason);
}

void QtView::SetCaret(std::string_view control, int position) {
    auto* field = qobject_cast<QLineEdit*>(Widget(control));
    if (!field) return;
    // The position counts characters; the field counts UTF-16 units, two
    // for a character beyond the first plane.
    const QString text = field->text();
    qsizetype at = 0;
    // A negative position leaves the caret at the start and one beyond the text puts it at the
    // end. After an emoji and "b", position 2 is unit 3.
    for (int i = 0; i < position && at < text.size(); ++i) {
        at += text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
    }
    field->deselect();
    field->setCursorPosition(static_cast<int>(at));
}

std::string QtView::DecimalSeparator() const {
    // The default locale is the system's unless the program has set another.
    return ToStd(QLocale().decimalPoint());
}

void QtView::SetOuterWidth(int twips) {
    // What the frame adds to the client width, 0 while the window has no frame yet. An outer width
    // of 400 pixels with 8 of frame on either side leaves 384 for the client area.
    const int frameExtra = window_->frameGeometry().width() - window_->geometry().width();
    // Fixes the height as well, at its present value, so the user can no longer resize the window.
    window_->setFixedSize(Twips(twips) - frameExtra, window_->height());
}

void QtView::ShowBox(BoxIcon icon, std::string_view title, std::string_view text) {
    ShowMessageBox(window_, icon, ToQt(title), ToQt(text));
}

bool QtView::Confirm(BoxIcon icon, std::string_view title, std::string_view text) {
    return AskMessageBox(window_, icon, ToQt(title), ToQt(text));
}

SaveChoice QtView::AskSavePath(std::string_view title, std::string_view suggestedName,
                               std::span<const FileType> types) {
    QStringList filters;
    for (const FileType& type : types) {
        filters
            << QStringLiteral("%1 (*.%2)").arg(ToQt(Shown(type.description)), ToQt(type.extension));
    }
    // The user's documents, never the program's own folder.
    const QString start = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                              .filePath(ToQt(suggestedName));
    // Goes in as the filter the dialog starts with and comes back as the one the user picked;
    // empty when there are no types.
    QString chosen = filters.value(0);
    const QString path = QFileDialog::getSaveFileName(window_, ToQt(title), start,
                                                      filters.join(QStringLiteral(";;")), &chosen);
    // indexOf gives -1 for a filter not in the list, which becomes 0. The index means something
    // only when the path is not empty, as it is after Cancel.
    const auto type = std::max<qsizetype>(filters.indexOf(chosen), 0);
    return {ToStd(path), static_cast<std::size_t>(type)};
}

void QtView::CopyText(std::string_view text) {
    QGuiApplication::clipboard()->setText(ToQt(text));
}

void QtView::Beep() {
    QApplication::beep();
}

void QtView::Announce(std::string_view text) {
    AnnounceToScreenReader(window_, ToQt(text));
}

void QtView::Close() {
    // Sends the window a close event first, as its close button does, so its closeEvent runs.
    window_->close();
}

std::uintptr_t QtView::NativeHandle() const {
    // winId creates the native window if there is none yet, so asking for the handle can have that
    // effect.
    return static_cast<std::uintptr_t>(window_->winId());
}

}  // namespace tempovex
