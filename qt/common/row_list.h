// A list box of rows, several of which may be selected: a one-column table
// of fixed row heights and no headers or grid over a model of its own (a
// QListView lays out every row again at each new one, a table keeps its rows'
// heights as one default). Its rows are texts given whole (SetEntries) or a count
// of rows whose texts are asked for only as the list shows them (SetRows),
// so that a Tape of 100,000 entries costs the rows in view and a new entry
// at the end costs its own row. Rows are of one height; the list is as wide
// as the widest row it has shown, and a list that showed its newest row
// still shows it whole when a scroll bar comes or the window is resized.
#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QTableView>
#include <cstddef>
#include <functional>
#include <string>

namespace tempovex {

// The text of a row, by its position.
using RowText = std::function<std::string(std::size_t)>;

class RowModel : public QAbstractListModel {
    Q_OBJECT
  public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Rows of these texts in place of all the rows before.
    void SetTexts(QStringList texts);
    // count rows whose texts row gives; the first kept are the rows the list
    // had before, unchanged. With every row before kept, only the new rows
    // are added, and the selection and the scroll place stay as they were;
    // otherwise the rows start afresh. The row function before is never
    // called again, and an empty one gives no rows.
    void SetRows(std::size_t count, std::size_t kept, RowText row);
    // Whether the texts come from a row function.
    bool Lazy() const { return static_cast<bool>(row_); }

  private:
    QStringList texts_;
    RowText row_;
    int count_ = 0;
};

class RowDelegate;

class RowList : public QTableView {
    Q_OBJECT
  public:
    explicit RowList(QWidget* parent = nullptr);

    RowModel& rows() { return *rows_; }
    const RowModel& rows() const { return *rows_; }

  protected:
    // Home and End go to the first and the last row, as in any list.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyboardSearch(const QString& search) override;
    void paintEvent(QPaintEvent* event) override;
    void updateGeometries() override;
    void changeEvent(QEvent* event) override;

  private:
    // Rows one line of the list's font high, the column as wide as the
    // view or the widest row drawn, whichever is more.
    void SizeRows();
    void SizeColumn();

    RowModel* rows_;
    RowDelegate* delegate_;
};

}  // namespace tempovex
