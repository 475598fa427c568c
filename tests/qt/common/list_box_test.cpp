// A list box of many rows through the view: it asks for the texts of the
// rows in view only, as it opens on 100,000 rows and as a row is added; rows
// added at the end keep the selection and the scroll place; a list that let
// go of its rows never asks for one again; an ordinary list of texts goes
// through the same model; the newest row stays whole when rows wider than
// the list bring a horizontal scroll bar; a list's own context menu entries
// are clicks, its menu opening where the pointer is.
#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "core/common/form.h"
#include "core/common/presenter.h"
#include "qt/common/form_window.h"
#include "tests/qt/support/window_test.h"

using namespace tempovex;
using namespace tempovex::testing;

namespace {

constexpr std::array kControls = {
    Control{.name = "Rows",
            .kind = ControlKind::ListBox,
            .place = {120, 120, 4800, 2400},
            .tab = 0,
            .anchor = Anchor::Fill},
    Control{.name = "After",
            .kind = ControlKind::Button,
            .place = {120, 2520, 1200, 100},
            .caption = Verbatim("After"),
            .tab = 1},
};

constexpr Form kForm{
    .name = "Rows",
    .caption = Verbatim("Rows"),
    .clientWidth = 5040,
    .clientHeight = 2640,
    .controls = kControls,
    .resizable = true,
};

constexpr std::array kEntries = {ContextEntry{.name = "Forget", .caption = Verbatim("&Forget")}};
constexpr std::array kMenuControls = {
    Control{.name = "Rows",
            .kind = ControlKind::ListBox,
            .place = {120, 120, 4800, 2400},
            .contextMenu = kEntries,
            .tab = 0},
};
constexpr Form kMenuForm{
    .name = "Menu",
    .caption = Verbatim("Menu"),
    .clientWidth = 5040,
    .clientHeight = 2640,
    .controls = kMenuControls,
};

// Notes the clicks its window hands it.
class Clicks : public Presenter {
  public:
    using Presenter::Presenter;
    void Click(std::string_view control) override { clicked.emplace_back(control); }
    std::vector<std::string> clicked;
};

constexpr std::size_t kMany = 100000;

// The rows a row function was asked for, in order.
struct Asked {
    std::vector<std::size_t> rows;

    std::function<std::string(std::size_t)> Function(std::string text = "Row ") {
        return [this, text](std::size_t row) {
            rows.push_back(row);
            return text + std::to_string(row);
        };
    }
};

class Fixture {
  public:
    Fixture() : window_(kForm) {}

    void Show() {
        window_.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window_));
        Settle();
    }
    // Lets the list lay itself out and paint what it shows.
    void Settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            List()->viewport()->repaint();
        }
    }

    View& view() { return window_.view(); }
    FormWindow& window() { return window_; }
    QAbstractItemView* List() { return Find<QAbstractItemView>(&window_, QStringLiteral("Rows")); }
    QStringList Texts() {
        QStringList texts;
        const QAbstractItemModel* model = List()->model();
        for (int i = 0; i < model->rowCount(); ++i) texts << model->index(i, 0).data().toString();
        return texts;
    }
    // The first and the last row in view, wholly or in part.
    std::pair<std::size_t, std::size_t> InView() {
        QAbstractItemView* list = List();
        const QRect area = list->viewport()->rect();
        const int first = list->indexAt(area.topLeft()).row();
        int last = list->indexAt(QPoint(0, area.bottom())).row();
        if (last < 0) last = list->model()->rowCount() - 1;
        return {static_cast<std::size_t>(std::max(first, 0)), static_cast<std::size_t>(last)};
    }
    // From its top to its bottom, whatever its width.
    bool WhollyInView(int row) {
        QAbstractItemView* list = List();
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        return rect.isValid() && rect.top() >= 0 &&
               rect.bottom() <= list->viewport()->rect().bottom();
    }

  private:
    FormWindow window_;
};

// Every row asked for lies between first and last.
bool AllWithin(const std::vector<std::size_t>& rows, std::pair<std::size_t, std::size_t> range) {
    return std::all_of(rows.begin(), rows.end(),
                       [&](std::size_t row) { return row >= range.first && row <= range.second; });
}

QString Described(const std::vector<std::size_t>& rows) {
    const std::set<std::size_t> distinct(rows.begin(), rows.end());
    QStringList out;
    for (std::size_t row : distinct) out << QString::number(row);
    return out.join(' ');
}

}  // namespace

class ListBoxTest : public QObject {
    Q_OBJECT
  private slots:
    void manyRowsCostOnlyTheRowsInView() {
        Fixture f;
        Asked opened;
        f.view().SetRows("Rows", kMany, 0, opened.Function());
        f.view().ShowEntry("Rows", static_cast<int>(kMany - 1));
        f.Show();
        QCOMPARE(f.List()->model()->rowCount(), static_cast<int>(kMany));
        QVERIFY(f.WhollyInView(static_cast<int>(kMany - 1)));
        QVERIFY(!opened.rows.empty());
        QVERIFY2(AllWithin(opened.rows, f.InView()), qPrintable(Described(opened.rows)));

        // A new row at the end: the rows before it are not asked for again
        // by the old function, and the new one asks only for what shows.
        opened.rows.clear();
        Asked added;
        f.view().SetRows("Rows", kMany + 1, kMany, added.Function());
        f.view().ShowEntry("Rows", static_cast<int>(kMany));
        f.Settle();
        QVERIFY2(opened.rows.empty(), qPrintable(Described(opened.rows)));
        QVERIFY(f.WhollyInView(static_cast<int>(kMany)));
        QVERIFY(std::count(added.rows.begin(), added.rows.end(), kMany) > 0);
        QVERIFY2(AllWithin(added.rows, f.InView()), qPrintable(Described(added.rows)));

        // Neither selecting every row, nor the keys of a search, nor a
        // larger window asks beyond the view.
        added.rows.clear();
        std::vector<int> all(kMany + 1);
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
        f.view().SelectEntries("Rows", all);
        QCOMPARE(f.view().SelectedEntries("Rows").size(), all.size());
        f.List()->setFocus();
        QTest::keyClicks(f.List(), QStringLiteral("zz"));
        f.window().resize(f.window().size() + QSize(200, 150));
        f.Settle();
        QVERIFY2(AllWithin(added.rows, f.InView()), qPrintable(Described(added.rows)));
        QVERIFY(f.WhollyInView(static_cast<int>(kMany)));
    }

    void rowsAddedAtTheEndKeepTheSelectionAndTheScrollPlace() {
        Fixture f;
        Asked asked;
        f.view().SetRows("Rows", 200, 0, asked.Function());
        f.Show();
        const std::vector<int> selected = {3, 4, 150};
        f.view().SelectEntries("Rows", selected);
        f.view().SetCurrentEntry("Rows", 150);
        f.view().ShowEntry("Rows", 100);
        f.Settle();
        const int scrolled = f.List()->verticalScrollBar()->value();
        QVERIFY(scrolled > 0);

        f.view().SetRows("Rows", 210, 200, asked.Function());
        f.Settle();
        QCOMPARE(f.List()->model()->rowCount(), 210);
        QCOMPARE(f.view().SelectedEntries("Rows"), selected);
        QCOMPARE(f.view().CurrentEntry("Rows"), 150);
        QCOMPARE(f.List()->verticalScrollBar()->value(), scrolled);

        // Fewer kept than there were: the rows start afresh.
        f.view().SetRows("Rows", 5, 2, asked.Function("New "));
        f.Settle();
        QCOMPARE(f.Texts(), (QStringList{"New 0", "New 1", "New 2", "New 3", "New 4"}));
        QCOMPARE(f.view().SelectedEntries("Rows"), std::vector<int>{});
        QCOMPARE(f.view().CurrentEntry("Rows"), -1);
    }

    void keysMoveAsInAnyList() {
        Fixture f;
        f.Show();
        Asked asked;
        f.view().SetRows("Rows", 1000, 0, asked.Function());
        f.Settle();
        f.List()->setFocus();
        f.view().SetCurrentEntry("Rows", 500);
        QTest::keyClick(f.List(), Qt::Key_Home);
        QCOMPARE(f.view().CurrentEntry("Rows"), 0);
        QTest::keyClick(f.List(), Qt::Key_End);
        QCOMPARE(f.view().CurrentEntry("Rows"), 999);
        QTest::keyClick(f.List(), Qt::Key_Up);
        QCOMPARE(f.view().CurrentEntry("Rows"), 998);
        // Tab leaves the list for the next control; it does not walk cells.
        QTest::keyClick(f.List(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("After"));
    }

    void aListThatLetGoOfItsRowsNeverAsksAgain() {
        Fixture f;
        Asked asked;
        f.view().SetRows("Rows", 50, 0, asked.Function());
        f.Show();
        QVERIFY(!asked.rows.empty());
        f.view().SelectEntries("Rows", std::vector<int>{1, 2});
        f.view().SetRows("Rows", 0, 0, {});
        asked.rows.clear();
        f.view().SelectEntries("Rows", std::vector<int>{1, 2});
        f.view().ShowEntry("Rows", 10);
        f.window().resize(f.window().size() + QSize(50, 50));
        QTest::keyClick(f.List(), Qt::Key_Down);
        f.Settle();
        QVERIFY2(asked.rows.empty(), qPrintable(Described(asked.rows)));
        QCOMPARE(f.List()->model()->rowCount(), 0);
        QCOMPARE(f.view().SelectedEntries("Rows"), std::vector<int>{});

        // Rows without a function to give their texts are no rows.
        f.view().SetRows("Rows", 5, 0, {});
        f.Settle();
        QCOMPARE(f.List()->model()->rowCount(), 0);
    }

    void entriesAreRowsOfTheSameList() {
        Fixture f;
        f.Show();
        const std::array<std::string_view, 3> entries = {"one", "two", "three"};
        f.view().SetEntries("Rows", entries);
        f.Settle();
        QCOMPARE(f.Texts(), (QStringList{"one", "two", "three"}));
        // Positions out of range are passed by.
        f.view().SelectEntries("Rows", std::vector<int>{2, 7, -1, 0});
        QCOMPARE(f.view().SelectedEntries("Rows"), (std::vector<int>{0, 2}));
        f.view().SetCurrentEntry("Rows", 1);
        QCOMPARE(f.view().CurrentEntry("Rows"), 1);
        // Typing finds a row by its first letters in a list of texts.
        f.List()->setFocus();
        QTest::keyClicks(f.List(), QStringLiteral("th"));
        QCOMPARE(f.view().CurrentEntry("Rows"), 2);

        // Rows from a function take their place, and texts theirs again;
        // the function is not asked once the texts have come.
        Asked asked;
        f.view().SetRows("Rows", 2, 0, asked.Function());
        f.Settle();
        QCOMPARE(f.Texts(), (QStringList{"Row 0", "Row 1"}));
        f.view().SetEntries("Rows", entries);
        asked.rows.clear();
        f.Settle();
        QCOMPARE(f.Texts(), (QStringList{"one", "two", "three"}));
        QVERIFY(asked.rows.empty());
    }

    void aListsOwnContextMenuEntriesAreClicks() {
        FormWindow window(kMenuForm);
        Clicks presenter(window.view());
        window.Attach(presenter);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* list = Find<QAbstractItemView>(&window, QStringLiteral("Rows"));
        const QPoint at(30, 20);
        QPoint shownAt;
        QStringList captions;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            shownAt = menu->pos();
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                captions << action->text();
                if (action->objectName() == QLatin1String("Forget")) chosen = action;
            }
            menu->close();
            if (chosen) chosen->trigger();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &event);
        QCOMPARE(captions, QStringList{"&Forget"});
        QCOMPARE(presenter.clicked, std::vector<std::string>{"Forget"});
        QCOMPARE(shownAt, list->viewport()->mapToGlobal(at));
    }

    // A row wider than the list brings a horizontal scroll bar that reaches
    // its end; the bar takes its height from the rows, not from the newest.
    void theNewestRowShowsWholeAboveAHorizontalScrollBar() {
        Fixture f;
        const std::string wide(400, 'W');
        const std::size_t rows = 40;
        f.view().SetRows("Rows", rows, 0, [&](std::size_t row) {
            return row + 1 == rows ? wide : "Row " + std::to_string(row);
        });
        f.view().ShowEntry("Rows", static_cast<int>(rows - 1));
        f.Show();
        QAbstractItemView* list = f.List();
        QVERIFY(list->horizontalScrollBar()->isVisible());
        QVERIFY(f.WhollyInView(static_cast<int>(rows - 1)));
        const QRect newest = list->visualRect(list->model()->index(static_cast<int>(rows - 1), 0));
        QVERIFY2(
            newest.width() >= list->fontMetrics().horizontalAdvance(QString::fromStdString(wide)),
            qPrintable(QString::number(newest.width())));
        QCOMPARE(list->horizontalScrollBar()->maximum(),
                 newest.width() - list->viewport()->width());

        // Larger, and back to the form's size: still whole.
        f.window().resize(f.window().size() + QSize(120, 90));
        f.Settle();
        QVERIFY(f.WhollyInView(static_cast<int>(rows - 1)));
        f.window().resize(f.window().minimumSize());
        f.Settle();
        QVERIFY(f.WhollyInView(static_cast<int>(rows - 1)));
    }
};

QTEST_MAIN(ListBoxTest)
#include "list_box_test.moc"
