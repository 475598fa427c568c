#include "qt/common/row_list.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <climits>
#include <utility>

namespace tempovex {

namespace {

QStyle* StyleOf(const QStyleOptionViewItem& option) {
    return option.widget ? option.widget->style() : QApplication::style();
}

}  // namespace

int RowModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count_;
}

QVariant RowModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= count_) return {};
    const auto row = static_cast<std::size_t>(index.row());
    if (row_) return QString::fromStdString(row_(row));
    return texts_.value(index.row());
}

void RowModel::SetTexts(QStringList texts) {
    beginResetModel();
    row_ = nullptr;
    count_ = static_cast<int>(std::min<qsizetype>(texts.size(), INT_MAX));
    texts_ = std::move(texts);
    endResetModel();
}

void RowModel::SetRows(std::size_t count, std::size_t kept, RowText row) {
    // A list holds at most as many rows as Qt can count; an empty function
    // has no texts to give.
    const int rows = row ? static_cast<int>(std::min<std::size_t>(count, INT_MAX)) : 0;
    const bool appended = kept == static_cast<std::size_t>(count_) && rows >= count_;
    if (!appended) {
        beginResetModel();
        texts_.clear();
        row_ = std::move(row);
        count_ = rows;
        endResetModel();
        return;
    }
    if (rows == count_) {
        texts_.clear();
        row_ = std::move(row);
        return;
    }
    beginInsertRows(QModelIndex(), count_, rows - 1);
    texts_.clear();
    row_ = std::move(row);
    count_ = rows;
    endInsertRows();
}

// Draws a row as Qt's delegate does, asking the model for its text once, and
// notes the widest row drawn. Its size asks for no row: every row is one
// line of the list's font, as wide as the widest drawn so far.
class RowDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        QStyle* style = StyleOf(option);
        const int width =
            style->sizeFromContents(QStyle::CT_ItemViewItem, &item, QSize(), option.widget).width();
        if (width > widest_) {
            widest_ = width;
            widened_ = true;
        }
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, option.widget);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        QStyleOptionViewItem item = option;
        item.features |= QStyleOptionViewItem::HasDisplay;
        item.text = QStringLiteral("0");
        const QSize line = StyleOf(option)->sizeFromContents(QStyle::CT_ItemViewItem, &item,
                                                             QSize(), option.widget);
        return {std::max(line.width(), widest_), line.height()};
    }

    // True once after a row wider than all before it was drawn.
    bool TakeWidened() { return std::exchange(widened_, false); }
    // The rows are new: the widest of the old ones says nothing of them.
    void Forget() { widest_ = 0; }

  private:
    mutable int widest_ = 0;
    mutable bool widened_ = false;
};

RowList::RowList(QWidget* parent)
    : QTableView(parent), rows_(new RowModel(this)), delegate_(new RowDelegate(this)) {
    setModel(rows_);
    setItemDelegate(delegate_);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    // Tab goes on to the window's next control, as from any list.
    setTabKeyNavigation(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(rows_, &QAbstractItemModel::modelReset, this, [this] {
        delegate_->Forget();
        SizeColumn();
    });
    SizeRows();
}

void RowList::SizeRows() {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    verticalHeader()->setDefaultSectionSize(delegate_->sizeHint(option, QModelIndex()).height());
}

void RowList::SizeColumn() {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int widest = delegate_->sizeHint(option, QModelIndex()).width();
    const int width = std::max(widest, viewport()->width());
    if (horizontalHeader()->count() > 0 && columnWidth(0) != width) setColumnWidth(0, width);
}

QModelIndex RowList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // A table's Home and End keep to the row without Ctrl.
    if (action == MoveHome || action == MoveEnd) modifiers |= Qt::ControlModifier;
    return QTableView::moveCursor(action, modifiers);
}

void RowList::keyboardSearch(const QString& search) {
    // Finding a row by its first letters would ask for every row's text.
    if (!rows_->Lazy()) QTableView::keyboardSearch(search);
}

void RowList::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    // A wider row than any before: the column widens once the painting is
    // done, so that the scroll bar reaches its end.
    if (delegate_->TakeWidened()) scheduleDelayedItemsLayout();
}

void RowList::updateGeometries() {
    // A list that showed its end shows it still when a horizontal scroll bar
    // comes and takes its height from the rows, or the list is resized.
    QScrollBar* bar = verticalScrollBar();
    const bool atEnd = rows_->rowCount() > 0 && bar->value() == bar->maximum();
    SizeColumn();
    QTableView::updateGeometries();
    if (atEnd) bar->setValue(bar->maximum());
}

void RowList::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        SizeRows();
    }
}

}  // namespace tempovex
