#include "qt/common/form_builder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "core/common/contrast.h"
#include "qt/common/fonts.h"
#include "qt/common/link_label.h"
#include "qt/common/program_icon.h"
#include "qt/common/row_list.h"
#include "qt/common/twips.h"

namespace tempovex {

namespace {

// A picture control shows the program's icon at its usual size.
constexpr int kPictureIconPixels = 32;

// A colour of the window's palette, as an active window shows it: a form's
// colour is the same whether or not its window has the focus.
QColor Active(const QPalette& window, QPalette::ColorRole role) {
    return window.color(QPalette::Active, role);
}

QColor Resolve(Colour colour, const QPalette& window) {
    switch (colour.role) {
        case Colour::Role::WindowText:
            return Active(window, QPalette::WindowText);
        case Colour::Role::ButtonText:
            return Active(window, QPalette::ButtonText);
        case Colour::Role::ButtonFace:
            return Active(window, QPalette::Button);
        case Colour::Role::Highlight:
            return Active(window, QPalette::Highlight);
        case Colour::Role::Link:
            return Active(window, QPalette::Link);
        case Colour::Role::Fixed:
            return QColor(colour.red, colour.green, colour.blue);
        case Colour::Role::Default:
            break;
    }
    return Active(window, QPalette::WindowText);
}

Rgb ToRgb(const QColor& colour) {
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

QColor ToQColor(Rgb colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

// The role a control's text is drawn in: a field's own, or the window's.
QPalette::ColorRole TextRole(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) ? QPalette::Text : QPalette::WindowText;
}

// The colour a control's text is drawn in: the form's where it reads on the
// control's background, else a link's colour for a link, else the theme's
// text colour. A colour chosen for a light window stays as it is there and
// gives way on a dark one.
QColor ReadableColour(const QWidget* widget, Colour colour, const QPalette& window) {
    const QColor wanted = Resolve(colour, window);
    const Rgb background = ToRgb(Active(widget->palette(), widget->backgroundRole()));
    const Rgb text = ToRgb(Active(window, TextRole(widget)));
    const QFont font = widget->font();
    const double needed = NeededContrast(PointSize(font), font.bold());
    Rgb fallback = text;
    if (dynamic_cast<const LinkLabel*>(widget)) {
        fallback = ReadableOr(ToRgb(Active(window, QPalette::Link)), background, text, needed);
    }
    return ToQColor(ReadableOr(ToRgb(wanted), background, fallback, needed));
}

// Keeps a control's colour in step with the theme: when the desktop's
// palette changes while the program runs, the form's colour is resolved
// again against the new one.
class ColourKeeper : public QObject {
  public:
    ColourKeeper(QWidget* widget, Colour colour, bool background)
        : QObject(widget), widget_(widget), colour_(colour), background_(background) {
        widget->installEventFilter(this);
    }

    void Set(Colour colour, bool background) {
        colour_ = colour;
        background_ = background;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget_ && event->type() == QEvent::PaletteChange && !pending_) {
            // Once the whole window has taken the new palette. Applying the
            // same colour again changes nothing, so this settles at once.
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                pending_ = false;
                const QPalette window = widget_->window()->palette();
                if (background_)
                    ApplyBackground(widget_, colour_, window);
                else
                    ApplyColour(widget_, colour_, window);
            });
        }
        return false;
    }

  private:
    QWidget* widget_;
    Colour colour_;
    bool background_;
    bool pending_ = false;
};

// Sets one colour of a widget's own palette, leaving it alone when it is
// already the widget's own and the same.
void SetOwnColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    if (palette.isBrushSet(QPalette::Active, role) && Active(palette, role) == colour) return;
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void KeepColour(QWidget* widget, Colour colour, bool background) {
    if (auto* keeper = widget->findChild<ColourKeeper*>(QString(), Qt::FindDirectChildrenOnly)) {
        keeper->Set(colour, background);
    } else {
        new ColourKeeper(widget, colour, background);
    }
}

// The places of the controls are fixed, so a widget style's frame and
// padding must not eat into the text of a field or a list: a style whose
// frame is thick or that pads its text (Adwaita) draws its frame as ever,
// but the text has the whole box inside the frame's outer line. Under
// Fusion, whose frame is that line, nothing changes.
class FixedBoxStyle : public QProxyStyle {
  public:
    explicit FixedBoxStyle(QStyle* base) : QProxyStyle(base) {}

    void polish(QWidget* widget) override {
        QProxyStyle::polish(widget);
        // Some styles pad a field's text on polishing it.
        if (auto* field = qobject_cast<QLineEdit*>(widget)) field->setTextMargins(0, 0, 0, 0);
    }

    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override {
        const QRect inner = QProxyStyle::subElementRect(element, option, widget);
        if (element != SE_LineEditContents || inner.isEmpty()) return inner;
        const QRect edge = option->rect.adjusted(kEdge, kEdge, -kEdge, -kEdge);
        return inner.united(edge).intersected(option->rect);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override {
        QRect rect = QProxyStyle::subControlRect(control, option, sub, widget);
        if (control == CC_ComboBox && sub == SC_ComboBoxEditField && !rect.isEmpty()) {
            // A list's entry may run up to its arrow.
            const QRect arrow =
                QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
            if (!arrow.isEmpty() && arrow.left() > rect.right()) rect.setRight(arrow.left() - 1);
        }
        return rect;
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        // A list's entry is drawn in its edit field, as Qt's common style
        // draws it; some styles pad it further and cut its end.
        if (element == CE_ComboBoxLabel)
            return QCommonStyle::drawControl(element, option, painter, widget);
        QProxyStyle::drawControl(element, option, painter, widget);
    }

  private:
    static constexpr int kEdge = 1;
};

// True when the style draws a horizontal scroll bar of that size with both
// of its arrows.
bool HasArrows(const QStyle* style, const QScrollBar* bar) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Horizontal;
    option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    for (const QStyle::SubControl arrow :
         {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine}) {
        if (style->subControlRect(QStyle::CC_ScrollBar, &option, arrow, bar).isEmpty())
            return false;
    }
    return true;
}

// The styles a window's fields, lists and scroll bars are drawn in, made
// once for the window and gone with it.
class BoxStyles {
  public:
    explicit BoxStyles(QWidget* window) : window_(window) {}

    void Apply(QWidget* widget) {
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget)) {
            if (QStyle* style = Boxes()) widget->setStyle(style);
        } else if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
            // A style whose scroll bar has no arrows (a thin bar that
            // shows only while the pointer is over it) draws a bar the
            // user cannot step by a click; Fusion's has them.
            if (!HasArrows(QApplication::style(), bar)) bar->setStyle(Arrows());
        }
    }

  private:
    QStyle* Boxes() {
        if (!boxes_) {
            QStyle* base = QStyleFactory::create(QApplication::style()->name());
            if (!base) return nullptr;
            boxes_ = new FixedBoxStyle(base);
            boxes_->setParent(window_);
        }
        return boxes_;
    }
    QStyle* Arrows() {
        if (!arrows_) {
            arrows_ = QStyleFactory::create(QStringLiteral("Fusion"));
            arrows_->setParent(window_);
        }
        return arrows_;
    }

    QWidget* window_;
    QPointer<QStyle> boxes_;
    QPointer<QStyle> arrows_;
};

QWidget* MakeLabel(const Control& c, const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(c.wrap);
    return label;
}

QWidget* MakeField(const Control& c, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setMaxLength(c.maxLength);
    // Read-only fields still let the user select and copy the text.
    field->setReadOnly(c.readOnly);
    if (c.align == Align::Centre) field->setAlignment(Qt::AlignCenter);
    field->setTextMargins(0, 0, 0, 0);
    return field;
}

QWidget* MakeTextArea(const Control& c, QWidget* parent) {
    auto* area = new QPlainTextEdit(parent);
    area->setReadOnly(c.readOnly);
    // A caret the arrow keys move, so that the keyboard and a screen reader
    // can go through the text line by line and select from it.
    if (c.readOnly) {
        area->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    area->setLineWrapMode(c.wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    area->setTabChangesFocus(true);
    return area;
}

QWidget* MakeButton(const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setAutoDefault(false);
    return button;
}

template <typename Box>
QWidget* MakeCheckable(const Control& c, const QString& caption, QWidget* parent) {
    auto* box = new Box(caption, parent);
    box->setChecked(c.checked);
    return box;
}

QWidget* MakeList(QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setEditable(false);
    return list;
}

QWidget* MakeScrollBar(const Control& c, QWidget* parent) {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setRange(c.minimum, c.maximum);
    bar->setSingleStep(c.smallChange);
    bar->setPageStep(c.largeChange);
    bar->setValue(c.value);
    // A dragged thumb changes the position once, when it is released.
    bar->setTracking(false);
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

QWidget* MakeLight(QWidget* parent) {
    auto* light = new QFrame(parent);
    light->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    light->setLineWidth(1);
    light->setAutoFillBackground(true);
    // Reachable with Tab so that a screen reader can speak its state.
    light->setFocusPolicy(Qt::TabFocus);
    return light;
}

QWidget* MakeLine(QWidget* parent) {
    auto* line = new QWidget(parent);
    line->setAutoFillBackground(true);
    return line;
}

QWidget* MakePicture(QWidget* parent) {
    auto* picture = new QLabel(parent);
    picture->setAlignment(Qt::AlignCenter);
    // The program's icon as its windows carry it, or the built-in pictures
    // before it has been handed to the window system.
    const QIcon icon =
        QApplication::windowIcon().isNull() ? ProgramIcon() : QApplication::windowIcon();
    picture->setPixmap(icon.pixmap(kPictureIconPixels, kPictureIconPixels));
    return picture;
}

QWidget* MakeLink(const QString& caption, QWidget* parent) {
    auto* link = new LinkLabel(caption, parent);
    link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return link;
}

QWidget* MakeWidget(const Control& c, QWidget* parent) {
    const QString caption = ToQt(Shown(c.caption));
    switch (c.kind) {
        case ControlKind::Label:
            return MakeLabel(c, caption, parent);
        case ControlKind::Field:
            return MakeField(c, parent);
        case ControlKind::Button:
            return MakeButton(caption, parent);
        case ControlKind::Option:
            return MakeCheckable<QRadioButton>(c, caption, parent);
        case ControlKind::CheckBox:
            return MakeCheckable<QCheckBox>(c, caption, parent);
        case ControlKind::Frame:
            return new QGroupBox(caption, parent);
        case ControlKind::List:
            return MakeList(parent);
        case ControlKind::ScrollBar:
            return MakeScrollBar(c, parent);
        case ControlKind::Light:
            return MakeLight(parent);
        case ControlKind::Line:
            return MakeLine(parent);
        case ControlKind::Picture:
            return MakePicture(parent);
        case ControlKind::ListBox:
            return new RowList(parent);
        case ControlKind::Link:
            return MakeLink(caption, parent);
        case ControlKind::TextArea:
            return MakeTextArea(c, parent);
    }
    return new QWidget(parent);
}

void PlaceWidget(QWidget* widget, const Control& c) {
    if (c.kind == ControlKind::Line) {
        // A line's height is its thickness in pixels.
        widget->setGeometry(Twips(c.place.left), Twips(c.place.top), Twips(c.place.width),
                            c.place.height);
    } else {
        widget->setGeometry(TwipsRect(c.place));
    }
}

}  // namespace

QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QWidget* BuiltForm::Find(std::string_view name) const {
    const auto found = controls.find(name);
    return found == controls.end() ? nullptr : found->second;
}

QAction* BuiltForm::FindEntry(std::string_view name) const {
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : found->second;
}

void ApplyColour(QWidget* widget, Colour colour, const QPalette& window) {
    SetOwnColour(widget, TextRole(widget), ReadableColour(widget, colour, window));
    KeepColour(widget, colour, false);
}

void ApplyBackground(QWidget* widget, Colour colour, const QPalette& window) {
    // A line's or a light's colour carries no text: it is kept as given.
    SetOwnColour(widget, QPalette::Window, Resolve(colour, window));
    KeepColour(widget, colour, true);
}

void SetSpokenName(QWidget* widget, const QString& name) {
    widget->setAccessibleName(name);
    if (!widget->toolTip().isEmpty()) widget->setAccessibleDescription(widget->toolTip());
}

void SetToolTip(QWidget* widget, const QString& toolTip) {
    widget->setToolTip(toolTip);
    widget->setAccessibleDescription(toolTip);
}

namespace {

// Captions longer than their places grow to the left, as their controls say.
void FitCaptions(const Form& form, BuiltForm& built) {
    ForEachControl(form, [&](const Control& c) {
        if (!c.growLeft.Grows()) return;
        auto* label = qobject_cast<QLabel*>(built.Find(c.name));
        if (!label) return;
        int leftmost = c.growLeft.to >= 0 ? Twips(c.growLeft.to) : 0;
        if (const auto* before = qobject_cast<QLabel*>(built.Find(c.growLeft.after))) {
            leftmost = std::max(leftmost, before->x() + before->fontMetrics().horizontalAdvance(
                                                            before->text() + QLatin1Char(' ')));
        }
        const QString text = label->text();
        const int needed = label->fontMetrics().horizontalAdvance(text) + 1;
        const QRect place = label->geometry();
        const Fitted fitted = FitLeftwards(place.x(), place.width(), needed, leftmost);
        label->setGeometry(fitted.left, place.y(), fitted.width, place.height());
        if (!fitted.cut) return;
        label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, fitted.width));
        if (c.toolTip.empty()) label->setToolTip(text);
    });
}

}  // namespace

void BuildControls(const Form& form, QWidget* client, BuiltForm& built) {
    std::vector<std::pair<int, QWidget*>> tabOrder;
    BoxStyles boxStyles(client->window());
    ForEachControl(form, [&](const Control& c) {
        QWidget* parent = c.container.empty() ? client : built.Find(c.container);
        if (!parent) parent = client;
        QWidget* widget = MakeWidget(c, parent);
        widget->setObjectName(ToQt(c.name));
        widget->setFont(ToQFont(c.font));
        PlaceWidget(widget, c);
        boxStyles.Apply(widget);
        if (!c.toolTip.empty()) SetToolTip(widget, ToQt(Shown(c.toolTip)));
        if (!c.spoken.empty()) SetSpokenName(widget, ToQt(Shown(c.spoken)));
        if (!c.description.empty()) widget->setAccessibleDescription(ToQt(Shown(c.description)));
        if (c.kind == ControlKind::Line) {
            ApplyBackground(widget, c.foreground, client->palette());
        } else if (c.foreground.role != Colour::Role::Default) {
            ApplyColour(widget, c.foreground, client->palette());
        }
        if (!c.visible) widget->hide();
        if (!c.enabled) widget->setEnabled(false);
        if (c.tab != kNoTab) {
            // Kept on the widget too, for tools that walk the tab order.
            widget->setProperty("tabIndex", c.tab);
            if (!c.tabStop) widget->setFocusPolicy(Qt::ClickFocus);
            tabOrder.emplace_back(c.tab, widget);
        }
        if (!c.buddy.empty()) {
            if (auto* label = qobject_cast<QLabel*>(built.Find(c.buddy))) {
                // On Linux a screen reader names a list by the label that
                // stands for it.
                label->setBuddy(widget);
            }
        }
        built.controls.emplace(std::string(c.name), widget);
        built.specs.emplace(std::string(c.name), &c);
    });
    std::stable_sort(tabOrder.begin(), tabOrder.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabOrder.size(); ++i) {
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    }
    FitCaptions(form, built);
    built.smallest = QSize(Twips(form.clientWidth), Twips(form.clientHeight));
    for (const auto& [name, widget] : built.controls)
        built.places.emplace(name, widget->geometry());
}

QRect AnchoredPlace(const BuiltForm& built, const Control& c, const QRect& place) {
    if (c.anchor == Anchor::TopLeft) return place;
    const QWidget* widget = built.Find(c.name);
    const QWidget* container = widget ? widget->parentWidget() : nullptr;
    if (!container) return place;
    const auto frame = built.places.find(c.container);
    const QSize base = frame == built.places.end() ? built.smallest : frame->second.size();
    // A window is never made smaller than its form.
    const QSize grown = (container->size() - base).expandedTo(QSize(0, 0));
    switch (c.anchor) {
        case Anchor::Fill:
            return place.adjusted(0, 0, grown.width(), grown.height());
        case Anchor::BottomStretch:
            return place.translated(0, grown.height()).adjusted(0, 0, grown.width(), 0);
        case Anchor::Bottom:
            return place.translated(0, grown.height());
        case Anchor::TopStretch:
            return place.adjusted(0, 0, grown.width(), 0);
        case Anchor::TopLeft:
            break;
    }
    return place;
}

void PlaceByAnchors(const Form& form, const BuiltForm& built) {
    ForEachControl(form, [&](const Control& c) {
        if (c.anchor == Anchor::TopLeft) return;
        QWidget* widget = built.Find(c.name);
        const auto place = built.places.find(c.name);
        if (widget && place != built.places.end()) {
            widget->setGeometry(AnchoredPlace(built, c, place->second));
        }
    });
}

namespace {

void AddEntries(QMenu* menu, std::span<const MenuEntry> entries, BuiltForm& built) {
    for (const MenuEntry& e : entries) {
        QAction* action = nullptr;
        if (e.entries.empty()) {
            action = menu->addAction(ToQt(Shown(e.caption)));
        } else {
            QMenu* sub = menu->addMenu(ToQt(Shown(e.caption)));
            sub->setObjectName(ToQt(e.name));
            AddEntries(sub, e.entries, built);
            action = sub->menuAction();
        }
        action->setObjectName(ToQt(e.name));
        action->setCheckable(e.checkable);
        action->setChecked(e.checked);
        built.entries.emplace(std::string(e.name), action);
    }
}

}  // namespace

void BuildMenus(const Form& form, QMenuBar* bar, BuiltForm& built) {
    for (const Menu& m : form.menus) {
        QMenu* menu = bar->addMenu(ToQt(Shown(m.caption)));
        menu->setObjectName(ToQt(m.name));
        menu->menuAction()->setObjectName(ToQt(m.name));
        AddEntries(menu, m.entries, built);
    }
}

}  // namespace tempovex
