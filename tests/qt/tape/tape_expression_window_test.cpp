// The Tape window's expression field on the real widgets: typed and
// entered, its value in the result line and on the Tape, an error in the
// result line with the caret at fault and no box, Up and Down through what
// was entered, the keys a field edits with kept the field's, and the field
// and its line growing with the window. The Tape is in memory.
#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "core/platform/memory_tape_file.h"
#include "core/tape/tape_form.h"
#include "tests/qt/support/program_windows.h"
#include "tests/qt/support/window_test.h"

using namespace tempovex;
using namespace tempovex::testing;

class TapeExpressionWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramWindows> windows_;
    FormWindow* tape_ = nullptr;
    QLineEdit* field_ = nullptr;
    QLabel* result_ = nullptr;
    QAbstractItemView* list_ = nullptr;

    void Enter(const QString& expression) {
        Type(field_, expression);
        QTest::keyClick(field_, Qt::Key_Return);
    }
    int Rows() const { return list_->model()->rowCount(); }

  private slots:
    void init() {
        QLocale::setDefault(QLocale::c());
        windows_ = std::make_unique<ProgramWindows>(std::make_unique<MemoryTapeFile>());
        tape_ = &windows_->Open(WindowId::Tape);
        QVERIFY(QTest::qWaitForWindowActive(tape_));
        field_ = Find<QLineEdit>(tape_, "TapeExpression");
        result_ = Find<QLabel>(tape_, "TapeExpressionResult");
        list_ = Find<QAbstractItemView>(tape_, "TapeList");
        field_->setFocus();
        QTRY_VERIFY(field_->hasFocus());
    }
    void cleanup() {
        windows_.reset();
        tape_ = nullptr;
    }

    void theFieldIsAtTheTopWithItsNameAndExamples() {
        QCOMPARE(field_->accessibleName(), QStringLiteral("Expression"));
        QVERIFY2(field_->toolTip().contains(QStringLiteral("1:30 + 45m")),
                 qPrintable(field_->toolTip()));
        QVERIFY(field_->geometry().bottom() < result_->geometry().top());
        QVERIFY(result_->geometry().bottom() < list_->geometry().top());
        QCOMPARE(result_->text(), QString());
    }

    void enterPutsTheValueInTheResultLineAndOnTheTape() {
        Enter(QStringLiteral("1:30 + 45m"));
        QCOMPARE(result_->text(), QStringLiteral("= 2:15:00; 2.25 Hrs; 135 Min; 8100 Sec"));
        QCOMPARE(Rows(), 1);
        QCOMPARE(list_->model()->index(0, 0).data().toString(),
                 QStringLiteral("1:30 + 45m = 2:15:00  [2:15:00; 2.25 Hrs; 135 Min; 8100 Sec]"));
        QCOMPARE(windows_->tape().Entries().size(), std::size_t{1});
        QCOMPARE(field_->text(), QString());
        QVERIFY(field_->hasFocus());

        // Keypad Enter too; a number is shown and not added.
        Type(field_, QStringLiteral("1:30 / 4:00"));
        QTest::keyClick(field_, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(result_->text(),
                 QStringLiteral("= 0.375 (a number, not a duration: not added to the Tape)"));
        QCOMPARE(Rows(), 1);
    }

    void anErrorPutsTheCaretWhereItWentWrongAndShowsNoBox() {
        // Any box would stop the test program (box_guard).
        Enter(QStringLiteral("1:30 + 5 + 1h"));
        QVERIFY2(result_->text().startsWith(QStringLiteral("error at 6: ")),
                 qPrintable(result_->text()));
        QCOMPARE(field_->text(), QStringLiteral("1:30 + 5 + 1h"));
        QCOMPARE(field_->cursorPosition(), 5);
        QVERIFY(!field_->hasSelectedText());
        QVERIFY(field_->hasFocus());
        QCOMPARE(Rows(), 0);

        // A character beyond the first plane is one character, two units
        // of the field's text.
        // (Put in whole: Qt Test types Latin-1 only.)
        field_->setText(QString::fromUtf8("\xF0\x9F\x98\x80 1h"));
        QTest::keyClick(field_, Qt::Key_Return);
        QVERIFY2(result_->text().startsWith(QStringLiteral("error at 1: ")),
                 qPrintable(result_->text()));
        QCOMPARE(field_->cursorPosition(), 0);
        field_->setText(QString::fromUtf8("1h + \xF0\x9F\x98\x80"));
        QTest::keyClick(field_, Qt::Key_Return);
        QVERIFY2(result_->text().startsWith(QStringLiteral("error at 6: ")),
                 qPrintable(result_->text()));
        QCOMPARE(field_->cursorPosition(), 5);
        // The view counts characters where the field counts UTF-16 units.
        field_->setText(
            QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
                              "ab"));
        tape_->view().SetCaret("TapeExpression", 3);
        QCOMPARE(field_->cursorPosition(), 5);
        tape_->view().SetCaret("TapeExpression", 99);
        QCOMPARE(field_->cursorPosition(), 6);
    }

    void upAndDownWalkThroughWhatWasEntered() {
        Enter(QStringLiteral("1h"));
        Enter(QStringLiteral("2h"));
        QTest::keyClicks(field_, QStringLiteral("3h"));
        QTest::keyClick(field_, Qt::Key_Up);
        QCOMPARE(field_->text(), QStringLiteral("2h"));
        QCOMPARE(field_->cursorPosition(), 2);
        QTest::keyClick(field_, Qt::Key_Up);
        QCOMPARE(field_->text(), QStringLiteral("1h"));
        QTest::keyClick(field_, Qt::Key_Down);
        QTest::keyClick(field_, Qt::Key_Down);
        QCOMPARE(field_->text(), QStringLiteral("3h"));
        // Up in the list still moves through its rows.
        list_->setFocus();
        list_->setCurrentIndex(list_->model()->index(1, 0));
        QTest::keyClick(list_, Qt::Key_Up);
        QCOMPARE(list_->currentIndex().row(), 0);
        QCOMPARE(field_->text(), QStringLiteral("3h"));
    }

    void theKeysAFieldEditsWithStayTheFields() {
        Enter(QStringLiteral("1h"));
        Enter(QStringLiteral("2h"));
        // Deleted, so the Tape has something Ctrl+Z would bring back.
        list_->setCurrentIndex(list_->model()->index(0, 0));
        Click(Find<QWidget>(tape_, "TapeDelete"));
        QCOMPARE(Rows(), 1);
        list_->selectAll();
        field_->setFocus();
        Type(field_, QStringLiteral("12h"));
        QTest::keyClick(field_, Qt::Key_Left);
        // Delete takes a character, not the selected entries.
        QTest::keyClick(field_, Qt::Key_Delete);
        QCOMPARE(field_->text(), QStringLiteral("12"));
        QCOMPARE(Rows(), 1);
        QTest::keyClick(field_, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(field_->selectedText(), QStringLiteral("12"));
        // Undo undoes the typing, not the Tape's delete.
        QTest::keyClick(field_, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Rows(), 1);
    }

    void theFieldAndItsLineGrowWithTheWindow() {
        const int fieldWidth = field_->width();
        const int resultWidth = result_->width();
        const QPoint fieldAt = field_->pos();
        tape_->resize(tape_->width() + 150, tape_->height() + 100);
        QTRY_COMPARE(field_->width(), fieldWidth + 150);
        QCOMPARE(result_->width(), resultWidth + 150);
        QCOMPARE(field_->pos(), fieldAt);
    }
};

QTEST_MAIN(TapeExpressionWindowTest)
#include "tape_expression_window_test.moc"
