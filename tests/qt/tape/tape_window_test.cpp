// The Tape window and the whole-duration copy and paste, on the real
// widgets: Main's results land in an open Tape window, its keys and buttons,
// the Clear box answered both ways, Save As; a tape of 100,000 entries; the
// window beside Main, and where it comes back; the results' context menus
// and Ctrl+V of a duration into a set of fields. Each test has a data
// folder, a documents folder and settings of its own, on a desktop of two
// screens (tests/qt/common/two_screens.json).
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <variant>

#include "core/common/texts.h"
#include "core/tape/tape.h"
#include "core/tape/tape_csv.h"
#include "core/tape/tape_entry.h"
#include "core/tape/tape_presenter.h"
#include "tests/qt/support/box_closer.h"
#include "tests/qt/support/program_windows.h"
#include "tests/qt/support/window_test.h"

using namespace tempovex;
using namespace tempovex::testing;

namespace {

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QStringList Rows(const QAbstractItemView* list) {
    QStringList rows;
    const QAbstractItemModel* model = list->model();
    for (int i = 0; i < model->rowCount(); ++i) rows << model->index(i, 0).data().toString();
    return rows;
}

int Count(const QAbstractItemView* list) {
    return list->model()->rowCount();
}

QRect RowRect(const QAbstractItemView* list, int row) {
    return list->visualRect(list->model()->index(row, 0));
}

// Records the file dialogs that appear: their titles, and the last one's
// folder, types and file as it came up.
class DialogWatch : public QObject {
  public:
    DialogWatch() { qApp->installEventFilter(this); }
    ~DialogWatch() override { qApp->removeEventFilter(this); }
    QStringList titles;
    QString folder;
    QStringList types;
    QString type;
    QStringList files;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* dialog = qobject_cast<QFileDialog*>(watched)) {
                titles << dialog->windowTitle();
                folder = dialog->directory().absolutePath();
                types = dialog->nameFilters();
                type = dialog->selectedNameFilter();
                files = dialog->selectedFiles();
            }
        }
        return false;
    }
};

// Opens the control's context menu as a right click does and chooses the
// entry of that name; the captions of every entry it had.
QStringList ChooseFromContextMenu(QWidget* control, const QString& entry) {
    QStringList captions;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            captions << action->text();
            if (action->objectName() == entry) chosen = action;
        }
        menu->close();
        if (chosen) chosen->trigger();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4),
                            control->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(control, &event);
    return captions;
}

}  // namespace

class TapeWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<ProgramWindows> windows_;
    FormWindow* main_ = nullptr;

    QLineEdit* Field(const char* name) { return Find<QLineEdit>(main_, name); }
    void Press(const char* name) { Click(Find<QPushButton>(main_, name)); }
    QString TapePath() const { return home_->path() + QStringLiteral("/tempovex/tape.csv"); }
    QString Documents() const { return home_->path() + QStringLiteral("/Documents"); }
    static QSettings Settings() {
        return QSettings(QStringLiteral("Tempovex"), QStringLiteral("Tempovex"));
    }
    std::vector<TapeEntry> OnFile() const {
        QFile file(TapePath());
        if (!file.open(QIODevice::ReadOnly)) return {};
        return ReadTapeCsv(file.readAll().toStdString()).entries;
    }

    FormWindow* OpenTape() {
        Find<QAction>(main_, "TapeItem")->trigger();
        if (FormWindow* tape = windows_->Window(WindowId::Tape)) return tape;
        qFatal("no Tape window");
    }
    TapePresenter& TapeHandlers() {
        return dynamic_cast<TapePresenter&>(*windows_->desktop().PresenterOf(WindowId::Tape));
    }
    // The program, started afresh on the data folder as it is now.
    void Start() {
        windows_ = std::make_unique<ProgramWindows>();
        main_ = &windows_->Open(WindowId::Main);
    }
    // The program ended: everything it writes as it ends is written.
    void End() {
        main_ = nullptr;
        windows_.reset();
    }

    // A result of the Fraction Converter: value minutes.
    void Convert(const QString& value) {
        Type(Field("Text1"), value);
        Click(Find<QRadioButton>(main_, "Option2"));
        Press("Command9");
    }

  private slots:
    void init() {
        home_ = std::make_unique<QTemporaryDir>();
        QVERIFY(home_->isValid());
        qputenv("XDG_DATA_HOME", home_->path().toLocal8Bit());
        // The documents folder is the one the desktop's user folders name.
        const QString config = home_->path() + QStringLiteral("/config");
        QVERIFY(QDir().mkpath(config) && QDir().mkpath(Documents()));
        QFile folders(config + QStringLiteral("/user-dirs.dirs"));
        QVERIFY(folders.open(QIODevice::WriteOnly));
        folders.write("XDG_DOCUMENTS_DIR=\"" + Documents().toLocal8Bit() + "\"\n");
        folders.close();
        qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, config);
        QLocale::setDefault(QLocale::c());
        Start();
        QVERIFY(QTest::qWaitForWindowExposed(main_));
    }
    void cleanup() {
        End();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        home_.reset();
    }

    void resultsFromMainLandInTheOpenTapeWindow() {
        FormWindow* tape = OpenTape();
        QVERIFY(QTest::qWaitForWindowExposed(tape));
        QCOMPARE(tape->windowTitle(), QStringLiteral("Tape"));
        auto* list = Find<QAbstractItemView>(tape, "TapeList");
        auto* total = Find<QLabel>(tape, "TapeTotal");
        QCOMPARE(Count(list), 0);
        QCOMPARE(total->text(), QStringLiteral("Total: 0:00:00; 0 Hrs; 0 Min; 0 Sec"));

        Type(Field("Display(0)"), "1");
        Type(Field("Display(1)"), "30");
        Press("Command1");
        Type(Field("Display(4)"), "45");
        Type(Field("Display(5)"), "30");
        Press("Command5");
        Type(Field("Text1"), "1.75");
        Click(Find<QRadioButton>(main_, "Option1"));
        Press("Command9");
        Type(Field("Text5"), "1");
        Type(Field("Text6"), "30");
        Click(Find<QRadioButton>(main_, "Option3"));
        Press("Command11");
        {
            // A refusal is no entry.
            BoxCloser boxes;
            Press("Command6");
            Type(Field("Display(0)"), "1");
            Press("Command4");
            Type(Field("Display(9)"), "0");
            Press("Command5");
            QCOMPARE(boxes.Take().size(), 1);
        }
        QCOMPARE(Rows(list),
                 (QStringList{"1:30:00 + 0:45:30 = 2:15:30  [2:15:30; 2.258333333 Hrs; 135.5 Min; "
                              "8130 Sec]",
                              "1.75 Hrs = 1:45:00  [1:45:00; 1.75 Hrs; 105 Min; 6300 Sec]",
                              "1:30:00 = 1.5 Hrs  [1:30:00; 1.5 Hrs; 90 Min; 5400 Sec]"}));
        QCOMPARE(total->text(), QStringLiteral("Total: 5:30:30; 5.508333333 Hrs; 330.5 Min; "
                                               "19830 Sec"));
        QCOMPARE(total->accessibleName(), QStringLiteral("Total 5 hours 30 minutes 30 seconds"));
        QCOMPARE(OnFile().size(), std::size_t{3});

        // The newest stays in view as the list grows.
        for (int i = 1; i <= 30; ++i) Convert(QString::number(i));
        QCOMPARE(Count(list), 33);
        QVERIFY(list->viewport()->rect().contains(RowRect(list, 32)));
        QVERIFY(!Find<QLabel>(tape, "TapeNotice")->isVisible());
    }

    // A tape file with lines that cannot be read is told of once, as the
    // program starts and reads it, and kept aside as it was.
    void aDamagedTapeFileIsToldOfOnceAtStart() {
        {
            QVERIFY(QDir().mkpath(home_->path() + QStringLiteral("/tempovex")));
            QFile file(TapePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a tape\n");
        }
        BoxCloser boxes;
        // A second running copy of the program.
        ProgramWindows program;
        FormWindow& second = program.Open(WindowId::Main);
        // The tape is read beside the first picture: the box follows it.
        QTRY_COMPARE_WITH_TIMEOUT(boxes.Count(), 1, 10000);
        const QList<SeenBox> seen = boxes.Take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].title, QStringLiteral("Tape"));
        QCOMPARE(seen[0].icon, QMessageBox::Warning);
        // The box's own words, up to the lines it names.
        QVERIFY2(
            seen[0].text.startsWith(Q(Text(TextId::TapeLinesLeftOutKept)).section("{0}", 0, 0)),
            qPrintable(seen[0].text));
        QVERIFY2(seen[0].text.contains(TapePath() + ".damaged-"), qPrintable(seen[0].text));
        const QString keptAs = seen[0].text.mid(seen[0].text.indexOf(TapePath() + ".damaged-"));
        QFile kept(keptAs);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("not a tape\n"));
        QVERIFY(OnFile().empty());
        Find<QAction>(&second, "TapeItem")->trigger();
        QTest::qWait(0);
        QCOMPARE(boxes.Count(), 0);
        QCOMPARE(boxes.Unexpected(), 0);
    }

    void keysCopySelectAllAndDelete() {
        for (const char* minutes : {"1", "2", "3"}) Convert(minutes);
        FormWindow* tape = OpenTape();
        QVERIFY(QTest::qWaitForWindowActive(tape));
        auto* list = Find<QAbstractItemView>(tape, "TapeList");
        QCOMPARE(QApplication::focusWidget(), list);
        const QStringList rows = Rows(list);
        QCOMPARE(rows.size(), 3);

        // Nothing selected: Ctrl+C copies every entry, one a line.
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), rows.join('\n'));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowRect(list, 1).center());
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), rows[1]);
        Click(Find<QPushButton>(tape, "TapeCopy"));
        QCOMPARE(QGuiApplication::clipboard()->text(), rows[1]);

        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(Rows(list), (QStringList{rows[0], rows[2]}));
        QCOMPARE(OnFile().size(), std::size_t{2});

        QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(list->selectionModel()->selectedRows().size(), 2);
        {
            // More than one entry goes only when asked.
            BoxCloser boxes;
            Click(Find<QPushButton>(tape, "TapeDelete"));
            const QList<SeenBox> seen = boxes.Take();
            QCOMPARE(seen.size(), 1);
            QCOMPARE(seen[0].text, Q(Format(TextId::DeleteEntries, {"2"})));
        }
        QCOMPARE(Count(list), 0);
        QVERIFY(OnFile().empty());
    }

    // Enter on a question takes its default, Cancel: a slip of the key
    // keeps the Tape.
    void enterOnAQuestionKeepsTheTape_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("selectAll");
        QTest::newRow("Clear") << "TapeClear" << false;
        QTest::newRow("Delete 3 entries") << "TapeDelete" << true;
    }
    void enterOnAQuestionKeepsTheTape() {
        QFETCH(QString, button);
        QFETCH(bool, selectAll);
        for (const char* minutes : {"1", "2", "3"}) Convert(minutes);
        FormWindow* tape = OpenTape();
        auto* list = Find<QAbstractItemView>(tape, "TapeList");
        const QStringList rows = Rows(list);
        if (selectAll) QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
        BoxCloser boxes;
        boxes.AnswerWithKey(Qt::Key_Return);
        Click(Find<QPushButton>(tape, button));
        const QList<SeenBox> seen = boxes.Take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].answer, QStringLiteral("Cancel"));
        QCOMPARE(Rows(list), rows);
        QCOMPARE(OnFile().size(), std::size_t{3});
    }

    void clearAsksFirst() {
        for (const char* minutes : {"1", "2"}) Convert(minutes);
        FormWindow* tape = OpenTape();
        auto* list = Find<QAbstractItemView>(tape, "TapeList");
        auto* clear = Find<QPushButton>(tape, "TapeClear");
        {
            // Cancel: the box loses its OK before the closer comes to it.
            BoxCloser boxes;
            boxes.OnBox([](const SeenBox&) {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QAbstractButton* ok = box->button(QMessageBox::Ok);
                box->removeButton(ok);
                delete ok;
                box->button(QMessageBox::Cancel)->click();
            });
            Click(clear);
            const QList<SeenBox> seen = boxes.Take();
            QCOMPARE(seen.size(), 1);
            QCOMPARE(seen[0].title, QStringLiteral("Tape"));
            QCOMPARE(seen[0].text, Q(Text(TextId::ClearTape)));
            QCOMPARE(seen[0].icon, QMessageBox::Question);
            QCOMPARE(seen[0].buttons, (QStringList{"OK", "Cancel"}));
        }
        QCOMPARE(Count(list), 2);
        QCOMPARE(OnFile().size(), std::size_t{2});
        {
            BoxCloser boxes;
            Click(clear);
            QCOMPARE(boxes.Take().size(), 1);
            QCOMPARE(boxes.Unexpected(), 0);
        }
        QCOMPARE(Count(list), 0);
        QVERIFY(OnFile().empty());
        QVERIFY(QFile::exists(TapePath()));
    }

    void saveAsAsksWhereAndWritesTheWholeTape() {
        Convert("90");
        FormWindow* tape = OpenTape();
        {
            // The real save dialog comes up, titled for the Tape; closed
            // without a choice, nothing is written.
            DialogWatch dialogs;
            BoxCloser boxes;
            Click(Find<QPushButton>(tape, "TapeSave"));
            QCOMPARE(dialogs.titles, QStringList{"Save Tape As"});
            // In the user's documents, with the Tape's name, offering the
            // Tape's own CSV first and one for this computer's spreadsheet.
            QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                     Documents());
            QCOMPARE(dialogs.folder, Documents());
            QCOMPARE(dialogs.files, QStringList{Documents() + QStringLiteral("/tape.csv")});
            QCOMPARE(dialogs.types,
                     (QStringList{"CSV (*.csv)", "CSV for this computer's spreadsheet (*.csv)"}));
            QCOMPARE(dialogs.type, dialogs.types.value(0));
            QCOMPARE(boxes.Unexpected(), 1);
        }
        const QString path = home_->path() + QStringLiteral("/week.csv");
        TapeHandlers().SaveTapeAs(path.toStdString());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll().toStdString(), TapeCsv(OnFile()));
        {
            BoxCloser boxes;
            TapeHandlers().SaveTapeAs(home_->path().toStdString());
            const QList<SeenBox> seen = boxes.Take();
            QCOMPARE(seen.size(), 1);
            QCOMPARE(seen[0].text,
                     Q(Format(TextId::TapeNotSavedAs, {home_->path().toStdString()})));
            QCOMPARE(seen[0].icon, QMessageBox::Warning);
        }
    }

    // A Tape one short of its limit opens at its newest entry; a new result
    // at the end shows at once, and a selected entry stays selected.
    void aTapeOfAHundredThousandEntries() {
        End();
        std::vector<TapeEntry> entries;
        entries.reserve(kTapeLimit - 1);
        for (std::size_t i = 0; i + 1 < kTapeLimit; ++i) {
            const auto minutes = static_cast<double>(i % 600);
            entries.push_back({1700000000 + static_cast<std::int64_t>(i),
                               std::to_string(i % 600) + " Min = " + OperandText(minutes * 60),
                               minutes * 60});
        }
        {
            QVERIFY(QDir().mkpath(home_->path() + QStringLiteral("/tempovex")));
            QFile file(TapePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray::fromStdString(TapeCsv(entries)));
        }
        Start();
        FormWindow* tape = OpenTape();
        QVERIFY(QTest::qWaitForWindowExposed(tape));
        auto* list = Find<QAbstractItemView>(tape, "TapeList");
        int last = static_cast<int>(kTapeLimit) - 2;
        QCOMPARE(Count(list), last + 1);
        QVERIFY(list->viewport()->rect().contains(RowRect(list, last)));
        QCOMPARE(list->model()->index(last, 0).data().toString(),
                 Q(EntryLine(entries.back(), ".")));

        const int chosen = last - 1;
        const QString selected = list->model()->index(chosen, 0).data().toString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowRect(list, chosen).center());
        Convert("7");
        QCOMPARE(Count(list), static_cast<int>(kTapeLimit));
        ++last;
        QVERIFY(list->viewport()->rect().contains(RowRect(list, last)));
        QVERIFY(list->model()->index(last, 0).data().toString().startsWith("7 Min = 0:07:00"));
        const QModelIndexList rows = list->selectionModel()->selectedRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].row(), chosen);
        QCOMPARE(rows[0].data().toString(), selected);
        {
            BoxCloser boxes;
            boxes.AnswerWithKey(Qt::Key_Return);
            list->setFocus();
            QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
            Click(Find<QPushButton>(tape, "TapeDelete"));
            QCOMPARE(boxes.Take().value(0).text, Q(Format(TextId::DeleteEntries, {"100000"})));
        }
        QCOMPARE(Count(list), static_cast<int>(kTapeLimit));
    }

    // Beside Main where the screen has room; larger, its list and its
    // figures grow with it and its buttons stay at the bottom; it comes back
    // at the size and place it closed at.
    void opensBesideMainAndComesBackWhereItClosed() {
        main_->move(20, 30);
        FormWindow* tape = OpenTape();
        QVERIFY(QTest::qWaitForWindowExposed(tape));
        const QRect owner = main_->frameGeometry();
        QCOMPARE(tape->frameGeometry().topLeft(), QPoint(owner.right() + 1, owner.top()));
        QVERIFY(tape->windowFlags() & Qt::WindowMaximizeButtonHint);

        auto* list = Find<QAbstractItemView>(tape, "TapeList");
        auto* clear = Find<QPushButton>(tape, "TapeClear");
        auto* total = Find<QLabel>(tape, "TapeTotal");
        const QRect listPlace = list->geometry();
        const QRect clearPlace = clear->geometry();
        const QRect totalPlace = total->geometry();
        tape->resize(tape->size() + QSize(200, 150));
        QCOMPARE(list->geometry(), listPlace.adjusted(0, 0, 200, 150));
        QCOMPARE(clear->geometry(), clearPlace.translated(0, 150));
        QCOMPARE(total->geometry(), totalPlace.translated(0, 150).adjusted(0, 0, 200, 0));

        const QSize size = tape->size();
        tape->move(2000, 100);
        tape->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(Settings().value("windows/Tape/position").toPoint(), QPoint(2000, 100));
        QCOMPARE(Settings().value("windows/Tape/size").toSize(), size);

        FormWindow* again = OpenTape();
        QVERIFY(QTest::qWaitForWindowExposed(again));
        QCOMPARE(again->frameGeometry().topLeft(), QPoint(2000, 100));
        QCOMPARE(again->size(), size);
        QCOMPARE(Find<QAbstractItemView>(again, "TapeList")->geometry(),
                 listPlace.adjusted(0, 0, 200, 150));
    }

    // The results' context menus copy them whole; Ctrl+C in a result field
    // still copies what is selected there.
    void resultsCopyWholeFromTheirContextMenus() {
        Type(Field("Display(2)"), "40");
        Press("Command4");
        Type(Field("Display(9)"), "3");
        Press("Command5");
        QCOMPARE(Field("Display(8)")->text(), QStringLiteral("13.333333"));
        for (const char* result : {"Display(6)", "Display(7)", "Display(8)"}) {
            QGuiApplication::clipboard()->clear();
            const QStringList entries =
                ChooseFromContextMenu(Field(result), QStringLiteral("CopyCalculatorResult"));
            // After the field's own Copy and Select All.
            QCOMPARE(entries.size(), 3);
            QCOMPARE(entries.last(), QStringLiteral("Copy As h:mm:ss"));
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0:00:13.3333333"));
        }
        Field("Display(8)")->setFocus();
        Field("Display(8)")->selectAll();
        QTest::keyClick(Field("Display(8)"), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("13.333333"));

        Convert("90.5");
        ChooseFromContextMenu(Field("Text3"), QStringLiteral("CopyConverterResult"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1:30:30"));

        Type(Field("Text5"), "1");
        Type(Field("Text6"), "20");
        Click(Find<QRadioButton>(main_, "Option3"));
        Press("Command11");
        const QStringList entries =
            ChooseFromContextMenu(Field("Text8"), QStringLiteral("CopyCreatorValue"));
        QCOMPARE(entries.mid(entries.size() - 2), (QStringList{"Copy As h:mm:ss", "Copy Value"}));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1.333333333"));
        ChooseFromContextMenu(Field("Text8"), QStringLiteral("CopyCreatorResult"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1:20:00"));
    }

    // A double click or Enter on a row, or its context menu, puts its
    // result into Main's first set.
    void aRowOfTheTapeGoesIntoTheCalculator() {
        Convert("135.5");
        Convert("90");
        FormWindow* tape = OpenTape();
        QVERIFY(QTest::qWaitForWindowExposed(tape));
        auto* list = Find<QAbstractItemView>(tape, "TapeList");
        const auto firstSet = [this] {
            return QStringList{Field("Display(0)")->text(), Field("Display(1)")->text(),
                               Field("Display(2)")->text()};
        };
        // A double click comes after the first click of it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowRect(list, 0).center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, RowRect(list, 0).center());
        QCOMPARE(firstSet(), (QStringList{"2", "15", "30"}));

        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowRect(list, 1).center());
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(firstSet(), (QStringList{"1", "30", "0"}));

        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowRect(list, 0).center());
        const QStringList entries =
            ChooseFromContextMenu(list->viewport(), QStringLiteral("TapeUseInCalculator"));
        QCOMPARE(entries, QStringList{"Use In Calculator"});
        QCOMPARE(firstSet(), (QStringList{"2", "15", "30"}));
    }

    void aPastedDurationFillsTheWholeSet() {
        const auto paste = [](QLineEdit* field, const QString& text) {
            QGuiApplication::clipboard()->setText(text);
            field->setFocus();
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        };
        const auto texts = [this](std::initializer_list<const char*> names) {
            QStringList out;
            for (const char* name : names) out << Field(name)->text();
            return out;
        };
        paste(Field("Display(1)"), "1:30:00");
        QCOMPARE(texts({"Display(0)", "Display(1)", "Display(2)"}), (QStringList{"1", "30", "0"}));
        // Nothing is cut by a field: the seconds are rounded to what theirs
        // holds, and more hours than the set holds are refused.
        paste(Field("Display(5)"), "0:00:01.1234567");
        QCOMPARE(texts({"Display(3)", "Display(4)", "Display(5)"}),
                 (QStringList{"0", "0", "1.123457"}));
        {
            BoxCloser boxes;
            paste(Field("Display(3)"), "1000:00:00");
            const QList<SeenBox> seen = boxes.Take();
            QCOMPARE(seen.size(), 1);
            QCOMPARE(seen[0].text, QStringLiteral("In Excess Of 999 Hours"));
        }
        QCOMPARE(texts({"Display(3)", "Display(4)", "Display(5)"}),
                 (QStringList{"0", "0", "1.123457"}));
        // A plain number pastes into the one field, where the cursor is,
        // whole or not at all.
        Type(Field("Display(4)"), "1");
        paste(Field("Display(4)"), "5");
        QCOMPARE(texts({"Display(3)", "Display(4)", "Display(5)"}),
                 (QStringList{"0", "15", "1.123457"}));
        QCOMPARE(Field("Display(4)")->cursorPosition(), 2);
        paste(Field("Display(4)"), "55");
        QCOMPARE(Field("Display(4)")->text(), QStringLiteral("15"));
        // The constant holds one number, not a duration cut to its length.
        Press("Command3");
        paste(Field("Display(9)"), "1:30:00");
        QCOMPARE(Field("Display(9)")->text(), QString());
        paste(Field("Display(9)"), "1.5");
        QCOMPARE(Field("Display(9)")->text(), QStringLiteral("1.5"));
        {
            BoxCloser boxes;
            paste(Field("Display(0)"), "tomorrow\n");
            const QList<SeenBox> seen = boxes.Take();
            QCOMPARE(seen.size(), 1);
            QCOMPARE(seen[0].title, QStringLiteral("Reminder"));
            QCOMPARE(seen[0].text, QStringLiteral("Not A Duration: tomorrow"));
            QCOMPARE(seen[0].icon, QMessageBox::Warning);
        }
        QCOMPARE(texts({"Display(0)", "Display(1)", "Display(2)"}), (QStringList{"1", "30", "0"}));

        paste(Field("Text6"), "2d 3h");
        QCOMPARE(texts({"Text5", "Text6", "Text7"}), (QStringList{"51", "0", "0"}));
    }
};

QTEST_MAIN(TapeWindowTest)
#include "tape_window_test.moc"
