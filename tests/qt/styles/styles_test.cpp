// Every window under the widget styles and themes a Linux desktop may apply
// (Fusion, Windows, Adwaita, Adwaita-Dark, the GTK platform theme's dark
// variant; CMakeLists.txt runs this program once under each): the fixed
// places of the tables still show the whole text of every field, list
// entry, label, button, option and check box, the scroll bar keeps the
// arrows a user clicks, the Tape's newest row shows whole above the list's
// horizontal scroll bar, and every text colour reads on its background.
//
// A text is whole when the ink it leaves in its control (what changes when
// the text is taken out) is as wide and as tall as the ink the same text
// leaves in a control of the same kind, font and style with room to spare:
// the style's frame, padding or scrolling cannot hide a cut from that.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <memory>
#include <type_traits>

#include "core/common/contrast.h"
#include "core/common/texts.h"
#include "core/platform/memory_tape_file.h"
#include "core/tape/tape_book.h"
#include "core/tape/tape_entry.h"
#include "qt/common/fonts.h"
#include "tests/qt/support/box_closer.h"
#include "tests/qt/support/program_windows.h"
#include "tests/qt/support/window_test.h"

using namespace tempovex;
using namespace tempovex::testing;

namespace {

const QStringList kWindows = {"Main", "Date", "Information", "frmAbout", "StdMil", "Tape", "Help"};

// The Tape window shows a Tape in memory, of rows as long as the
// calculator writes them; the others keep the program's.
std::unique_ptr<ProgramWindows> WindowsFor(const QString& name) {
    if (name != "Tape") return std::make_unique<ProgramWindows>();
    auto windows = std::make_unique<ProgramWindows>(std::make_unique<MemoryTapeFile>());
    for (int i = 0; i < 3; ++i) {
        windows->tape().Add(
            {1700000000 + i, "99999:59:59 + 99999:59:59 = 199999:59:58", 719999998});
    }
    return windows;
}

// The language the windows are built in while it lives; English after.
struct InLanguage {
    explicit InLanguage(Language language) { SetCurrentLanguage(language); }
    ~InLanguage() { SetCurrentLanguage(Language::English); }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
};

QString Shown(TextId id) {
    return QString::fromUtf8(Text(id).data(), static_cast<qsizetype>(Text(id).size()));
}

bool IsOwnControl(const QWidget* w) {
    const QString name = w->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

// The window, shown, with the widest texts its presenter writes into the
// fields that have no length limit, and the calculator's red "?".
struct FilledWindow {
    explicit FilledWindow(const QString& name)
        : windows(WindowsFor(name)), window(&windows->Open(WindowNamed(name))) {
        if (!QTest::qWaitForWindowExposed(window.get())) qWarning("%s not shown", qPrintable(name));
        BoxCloser boxes;
        if (name == "Date") {
            // Wednesday 4 September 2024: the longest day and month names.
            Find<QComboBox>(window.get(), "Day")->setCurrentIndex(3);
            Find<QComboBox>(window.get(), "Month")->setCurrentIndex(8);
            Type(Find<QLineEdit>(window.get(), "Year"), QStringLiteral("2024"));
            // Pressed without the pointer, which would leave it hovering.
            Find<QPushButton>(window.get(), "Analyze")->click();
            filled =
                Find<QLineEdit>(window.get(), "Output")->text() == Shown(TextId::Wednesday) &&
                Find<QLineEdit>(window.get(), "MonthLabel")->text() == Shown(TextId::September);
        } else if (name == "Main") {
            Type(Find<QLineEdit>(window.get(), "Display(0)"), QStringLiteral("1"));
            Find<QPushButton>(window.get(), "Command5")->click();
            filled = Find<QLabel>(window.get(), "Label2")->text() == "?";
        } else if (name == "Tape") {
            // The longest result line: the largest value below zero, in
            // every form, and why it is not on the Tape.
            auto* field = Find<QLineEdit>(window.get(), "TapeExpression");
            field->setFocus();
            Type(field, QStringLiteral("0:00 - 99999999:59:59"));
            QTest::keyClick(field, Qt::Key_Return);
            filled = Find<QLabel>(window.get(), "TapeExpressionResult")->text().startsWith("= -");
        }
        if (boxes.Count() != 0) filled = false;
        // A focused field would draw its blinking cursor into the pictures.
        if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    }
    ~FilledWindow() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != window.get() && w->testAttribute(Qt::WA_DeleteOnClose)) w->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QList<QWidget*> Controls() const {
        QList<QWidget*> own;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (IsOwnControl(w) && w->isVisibleTo(window.get())) own << w;
        }
        return own;
    }
    std::unique_ptr<ProgramWindows> windows;
    QPointer<FormWindow> window;
    bool filled = true;
};

// Where two pictures of one widget clearly differ: the ink of what was
// changed between them. The faintest edge of a smoothed glyph depends on the
// text's colour and place and is left out.
QRect Ink(const QImage& with, const QImage& without) {
    constexpr int kClearly = 96;
    QRect ink;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const QRgb a = with.pixel(x, y);
            const QRgb b = without.pixel(x, y);
            const int difference =
                qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
            if (difference > kClearly) ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

QImage Picture(QWidget* w) {
    return w->grab().toImage();
}

// The ink of a control's text: pictures with the text and without it.
template <typename Set>
QRect TextInk(QWidget* w, Set set, const QString& text) {
    set(text);
    const QImage with = Picture(w);
    set(QString());
    const QImage without = Picture(w);
    return Ink(with, without);
}

// The room a control is given to spare: even, so that a centred text lands
// on the same fraction of a pixel as in its own place.
const QSize kRoom(400, 200);

// A control of the same kind as w with room to spare for its text: the same
// font, style, colours and state.
template <typename T>
std::unique_ptr<T> Roomy(const QWidget* w, QSize size) {
    auto roomy = std::make_unique<T>();
    roomy->setStyle(w->style());
    roomy->setFont(w->font());
    roomy->setPalette(w->palette());
    roomy->setForegroundRole(w->foregroundRole());
    roomy->setEnabled(w->isEnabled());
    roomy->resize(size);
    roomy->ensurePolished();
    return roomy;
}

// "" when the text is whole in w, else how much of it shows.
QString Cut(const QRect& inPlace, const QRect& roomy) {
    if (roomy.isEmpty()) return QStringLiteral("no text drawn even with room");
    if (inPlace.width() >= roomy.width() && inPlace.height() >= roomy.height()) return {};
    return QStringLiteral("%1x%2 of %3x%4")
        .arg(inPlace.width())
        .arg(inPlace.height())
        .arg(roomy.width())
        .arg(roomy.height());
}

QString FieldCut(QLineEdit* field, const QString& text) {
    const QString kept = field->text();
    const QRect inPlace = TextInk(
        field, [field](const QString& t) { field->setText(t); }, text);
    field->setText(kept);
    auto roomy = Roomy<QLineEdit>(field, field->size() + kRoom);
    roomy->setAlignment(field->alignment());
    return Cut(inPlace, TextInk(
                            roomy.get(), [&](const QString& t) { roomy->setText(t); }, text));
}

QString ListCut(QComboBox* list, int entry) {
    const int kept = list->currentIndex();
    const QRect inPlace = TextInk(
        list, [list, entry](const QString& t) { list->setCurrentIndex(t.isEmpty() ? -1 : entry); },
        list->itemText(entry));
    list->setCurrentIndex(kept);
    auto roomy = Roomy<QComboBox>(list, list->size() + kRoom);
    roomy->addItem(list->itemText(entry));
    return Cut(inPlace, TextInk(
                            roomy.get(),
                            [&](const QString& t) { roomy->setCurrentIndex(t.isEmpty() ? -1 : 0); },
                            list->itemText(entry)));
}

QString LabelCut(QLabel* label) {
    const QString text = label->text();
    const QRect inPlace = TextInk(
        label, [label](const QString& t) { label->setText(t); }, text);
    label->setText(text);
    // A wrapped text keeps its width and may need more height.
    const QSize room = label->wordWrap() ? QSize(0, kRoom.height()) : kRoom;
    auto roomy = Roomy<QLabel>(label, label->size() + room);
    roomy->setAlignment(label->alignment());
    roomy->setWordWrap(label->wordWrap());
    return Cut(inPlace, TextInk(
                            roomy.get(), [&](const QString& t) { roomy->setText(t); }, text));
}

template <typename T>
QString ButtonCut(T* button) {
    const QString text = button->text();
    const QRect inPlace = TextInk(
        button, [button](const QString& t) { button->setText(t); }, text);
    button->setText(text);
    auto roomy = Roomy<T>(button, button->size() + kRoom);
    roomy->setCheckable(button->isCheckable());
    roomy->setChecked(button->isChecked());
    if constexpr (std::is_same_v<T, QPushButton>) {
        // A window's default button is drawn apart from the others.
        roomy->setAutoDefault(button->autoDefault());
        roomy->setDefault(button->isDefault());
    }
    return Cut(inPlace, TextInk(
                            roomy.get(), [&](const QString& t) { roomy->setText(t); }, text));
}

// The texts a field must show whole: what it holds, and for a field with a
// length limit that many digits (the widest characters its numbers have).
QStringList FieldTexts(const QLineEdit* field) {
    QStringList texts;
    if (!field->text().isEmpty()) texts << field->text();
    if (field->maxLength() < 32767) texts << QString(field->maxLength(), QLatin1Char('0'));
    return texts;
}

QStyleOptionSlider BarOption(const QScrollBar* bar) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    return option;
}

Rgb ToRgb(const QColor& c) {
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

// The role a control's form colour is set in.
QPalette::ColorRole TextRole(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) ? QPalette::Text : QPalette::WindowText;
}

// "" when the colour reads on the control's background or is the theme's
// own text colour (which a form's colour gives way to), else the figures.
QString Unreadable(const QWidget* w, const QColor& colour) {
    const QColor background = w->palette().color(QPalette::Active, w->backgroundRole());
    const double needed = NeededContrast(PointSize(w->font()), w->font().bold());
    const double ratio = ContrastRatio(ToRgb(colour), ToRgb(background));
    if (ratio >= needed) return {};
    if (colour == QApplication::palette().color(QPalette::Active, TextRole(w))) return {};
    return QStringLiteral("%1 (%2 on %3: %4:1, needs %5:1)")
        .arg(w->objectName(), colour.name(), background.name())
        .arg(ratio, 0, 'f', 2)
        .arg(needed);
}

bool IsDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < 128;
}

}  // namespace

class StylesTest : public QObject {
    Q_OBJECT

  private slots:
    // The style and theme asked for are the ones in force, so that a
    // missing plugin cannot pass for Fusion.
    void initTestCase() {
        const QString style = QApplication::style()->name();
        qInfo("style %s, window %s, text %s", qPrintable(style),
              qPrintable(QApplication::palette().color(QPalette::Window).name()),
              qPrintable(QApplication::palette().color(QPalette::WindowText).name()));
        const QString expected = qEnvironmentVariable("TEMPOVEX_EXPECT_STYLE");
        if (!expected.isEmpty()) QCOMPARE(style.toLower(), expected.toLower());
        if (qEnvironmentVariableIntValue("TEMPOVEX_EXPECT_DARK"))
            QVERIFY2(IsDark(QApplication::palette()), "the theme's window is not dark");
    }

    void windows_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("language");
        for (const QString& name : kWindows) {
            QTest::newRow(qPrintable(name)) << name << static_cast<int>(Language::English);
        }
    }

    void languages_data() {
        QTest::addColumn<int>("language");
        for (const LanguageName& language : Languages()) {
            QTest::newRow(language.code.data()) << static_cast<int>(language.language);
        }
    }

    // Every window in every language the program speaks.
    void windowsInEveryLanguage_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("language");
        for (const LanguageName& language : Languages()) {
            for (const QString& name : kWindows) {
                QTest::newRow(qPrintable(name + " " + QString::fromUtf8(language.code.data(), 2)))
                    << name << static_cast<int>(language.language);
            }
        }
    }

    // The measure itself: a text cut by its box is found cut, in a label, a
    // field and a button alike, and the same text with room is not.
    void aCutTextIsFoundCut() {
        QWidget window;
        const QFont font = SansSerifFont(8.25);
        auto* label = new QLabel(QStringLiteral("Wednesday"), &window);
        auto* field = new QLineEdit(&window);
        field->setAlignment(Qt::AlignCenter);
        auto* button = new QPushButton(QStringLiteral("Wednesday"), &window);
        for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(field),
                           static_cast<QWidget*>(button)}) {
            w->setFont(font);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
        const auto cuts = [&] {
            return QStringList{LabelCut(label), FieldCut(field, QStringLiteral("Wednesday")),
                               ButtonCut(button)};
        };
        for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(field),
                           static_cast<QWidget*>(button)}) {
            w->resize(30, 12);
        }
        for (const QString& cut : cuts()) QVERIFY(!cut.isEmpty());
        for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(field),
                           static_cast<QWidget*>(button)}) {
            w->resize(150, 30);
        }
        QCOMPARE(cuts(), QStringList({{}, {}, {}}));
    }

    // Fields show their whole text: "1980", not "80"; "Wednesday" with the
    // foot of its "y".
    void fieldsShowTheirWholeText_data() { windowsInEveryLanguage_data(); }
    void fieldsShowTheirWholeText() {
        QFETCH(QString, window);
        QFETCH(int, language);
        InLanguage in(static_cast<Language>(language));
        FilledWindow f(window);
        QVERIFY(f.filled);
        QStringList cut;
        int checked = 0;
        for (QWidget* w : f.Controls()) {
            auto* field = qobject_cast<QLineEdit*>(w);
            if (!field) continue;
            QStringList texts = FieldTexts(field);
            // The Date window's answer and month heading, whichever the date.
            if (field->objectName() == "Output") {
                for (int d = 0; d < 7; ++d) {
                    texts << Shown(static_cast<TextId>(static_cast<int>(TextId::Sunday) + d));
                }
            } else if (field->objectName() == "MonthLabel") {
                for (int m = 0; m < 12; ++m) {
                    texts << Shown(static_cast<TextId>(static_cast<int>(TextId::January) + m));
                }
            }
            for (const QString& text : texts) {
                ++checked;
                const QString shown = FieldCut(field, text);
                if (!shown.isEmpty())
                    cut << QStringLiteral("%1 \"%2\" (%3)").arg(w->objectName(), text, shown);
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable("cut: " + cut.join(", ")));
        if (window == "Information" || window == "frmAbout" || window == "Tape" || window == "Help")
            QCOMPARE(checked, 0);
        else
            QVERIFY(checked > 0);
    }

    // Every entry of a list shows whole when chosen: "September" too.
    void listsShowTheirWholeEntries_data() { languages_data(); }
    void listsShowTheirWholeEntries() {
        QFETCH(int, language);
        InLanguage in(static_cast<Language>(language));
        FilledWindow f("Date");
        QStringList cut;
        int checked = 0;
        for (QWidget* w : f.Controls()) {
            auto* list = qobject_cast<QComboBox*>(w);
            if (!list) continue;
            for (int entry = 0; entry < list->count(); ++entry) {
                ++checked;
                const QString shown = ListCut(list, entry);
                if (!shown.isEmpty())
                    cut << QStringLiteral("%1 \"%2\" (%3)")
                               .arg(w->objectName(), list->itemText(entry), shown);
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable("cut: " + cut.join(", ")));
        QCOMPARE(checked, 31 + 12);
    }

    // No caption is cut: labels (the link too), buttons, options and check
    // boxes show their whole text, and a frame its whole title.
    void captionsShowWhole_data() { windowsInEveryLanguage_data(); }
    void captionsShowWhole() {
        QFETCH(QString, window);
        QFETCH(int, language);
        InLanguage in(static_cast<Language>(language));
        FilledWindow f(window);
        QVERIFY(f.filled);
        QStringList cut;
        for (QWidget* w : f.Controls()) {
            QString shown;
            if (auto* label = qobject_cast<QLabel*>(w)) {
                if (label->text().isEmpty()) continue;
                shown = LabelCut(label);
            } else if (auto* push = qobject_cast<QPushButton*>(w)) {
                shown = ButtonCut(push);
            } else if (auto* option = qobject_cast<QRadioButton*>(w)) {
                shown = ButtonCut(option);
            } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
                shown = ButtonCut(box);
            } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
                if (frame->title().isEmpty()) continue;
                QStyleOptionGroupBox option;
                option.initFrom(frame);
                option.text = frame->title();
                option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
                const QRect title = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                                   QStyle::SC_GroupBoxLabel, frame);
                const int needed = frame->fontMetrics().horizontalAdvance(frame->title());
                if (title.width() < needed || !frame->rect().contains(title))
                    shown = QStringLiteral("title %1 wide in %2").arg(title.width()).arg(needed);
            }
            if (!shown.isEmpty()) cut << QStringLiteral("%1 (%2)").arg(w->objectName(), shown);
        }
        QVERIFY2(cut.isEmpty(), qPrintable("cut: " + cut.join(", ")));
    }

    // The Range bar keeps both arrows, and a click on one steps the year,
    // rather than shrinking to a thin bar without them.
    void scrollBarKeepsItsArrows() {
        FilledWindow f("Date");
        auto* range = Find<QScrollBar>(f.window.get(), "Range");
        const QStyleOptionSlider option = BarOption(range);
        QStyle* style = range->style();
        const QRect less = style->subControlRect(QStyle::CC_ScrollBar, &option,
                                                 QStyle::SC_ScrollBarSubLine, range);
        const QRect more = style->subControlRect(QStyle::CC_ScrollBar, &option,
                                                 QStyle::SC_ScrollBarAddLine, range);
        QVERIFY2(!less.isEmpty() && !more.isEmpty(), qPrintable(style->name()));
        QVERIFY(range->rect().contains(less) && range->rect().contains(more));
        QVERIFY(less.right() < more.left());
        const QRect slider =
            style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, range);
        QVERIFY(slider.left() > less.right() && slider.right() < more.left());

        const int value = range->value();
        QTest::mouseClick(range, Qt::LeftButton, {}, more.center());
        QTRY_COMPARE(range->value(), value + range->singleStep());
        QTest::mouseClick(range, Qt::LeftButton, {}, less.center());
        QTRY_COMPARE(range->value(), value);
    }

    // The newest of many rows, some wider than the list, shows whole: the
    // list ends above its horizontal scroll bar, whatever height the style
    // gives the bar and the rows.
    void theTapesNewestRowShowsWhole() {
        ProgramWindows windows(std::make_unique<MemoryTapeFile>());
        for (int i = 0; i < 60; ++i) {
            const std::string operation =
                i % 2 ? std::string("1:00:00 x 2 = 2:00:00") : std::string(150, '9') + " Sec";
            windows.tape().Add({1700000000 + i, operation, 7200});
        }
        FormWindow& tape = windows.Open(WindowId::Tape);
        QVERIFY(QTest::qWaitForWindowExposed(&tape));
        auto* list = Find<QAbstractItemView>(&tape, "TapeList");
        const QModelIndex newest = list->model()->index(59, 0);
        QTRY_VERIFY(list->horizontalScrollBar()->isVisible());
        QCoreApplication::processEvents();
        const QRect row = list->visualRect(newest);
        const QRect area = list->viewport()->rect();
        QVERIFY2(row.top() >= 0 && row.bottom() <= area.bottom(),
                 qPrintable(QStringLiteral("row %1 to %2 in %3")
                                .arg(row.top())
                                .arg(row.bottom())
                                .arg(area.height())));
        const QRect bar(list->viewport()->mapFrom(list, list->horizontalScrollBar()->pos()),
                        list->horizontalScrollBar()->size());
        QVERIFY(!bar.intersects(row.intersected(area)));
    }

    // Every text reads on its background: a form's fixed colour where it
    // reaches 4.5:1 (3:1 for large text), else the theme's text or link
    // colour; and each control is painted in the colour its form gave it.
    void textColoursRead_data() { windows_data(); }
    void textColoursRead() {
        QFETCH(QString, window);
        FilledWindow f(window);
        QVERIFY(f.filled);
        QStringList unreadable;
        QStringList paintedOtherwise;
        for (QWidget* w : f.Controls()) {
            const auto* label = qobject_cast<QLabel*>(w);
            if (!(label && !label->text().isEmpty()) && !qobject_cast<QLineEdit*>(w)) continue;
            const QString chosen = Unreadable(w, w->palette().color(QPalette::Active, TextRole(w)));
            if (!chosen.isEmpty()) unreadable << chosen;
            if (w->foregroundRole() != TextRole(w)) paintedOtherwise << w->objectName();
        }
        QVERIFY2(unreadable.isEmpty(), qPrintable("unreadable: " + unreadable.join(", ")));
        QVERIFY2(paintedOtherwise.isEmpty(),
                 qPrintable("painted in another colour: " + paintedOtherwise.join(", ")));
    }

    // A theme changed while the program runs: the form's colours are
    // resolved again against the new palette.
    void coloursFollowAThemeChange() {
        FilledWindow f("frmAbout");
        auto* title = Find<QLabel>(f.window.get(), "lblTitle");
        const QPalette original = QApplication::palette();
        QPalette opposite = original;
        const bool dark = IsDark(original);
        opposite.setColor(QPalette::Window,
                          dark ? QColor(0xef, 0xef, 0xef) : QColor(0x35, 0x35, 0x35));
        opposite.setColor(QPalette::WindowText,
                          dark ? QColor(Qt::black) : QColor(0xee, 0xee, 0xec));
        QApplication::setPalette(opposite);
        QTRY_COMPARE(title->palette().color(QPalette::WindowText),
                     dark ? QColor(Qt::black) : QColor(0xee, 0xee, 0xec));
        QApplication::setPalette(original);
        QTRY_COMPARE(
            title->palette().color(QPalette::WindowText),
            dark ? original.color(QPalette::Active, QPalette::WindowText) : QColor(Qt::black));
    }
};

QTEST_MAIN(StylesTest)
#include "styles_test.moc"
