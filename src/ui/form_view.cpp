/*
 * Places every side window's controls in twips and sends their input to the game as events tagged
 * with the form and the control's object name. Controls builds each widget and wires button
 * clicks, link releases and text edits to dispatch. FormView applies a WindowDesign, and
 * finishLayout fits and places the window once its controls exist. The Sync helpers let each view
 * write only what changed, and closeEvent hands the close box to the rules.
 */
#include "ui/form_view.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <qdrawutil.h>

#include "ui/picture.h"
#include "ui/text_box.h"
#include "ui/twips.h"
#include "ui/unusable_look.h"

namespace ui {
namespace {

// What a fixed-size window's border and caption take, in pixels, so that a
// design's outer size gives its client size.
constexpr int FrameWidth = 6;
constexpr int CaptionHeight = 25;
// Space kept beyond the rightmost and lowest child when a window grows to fit.
constexpr int Margin = 6;

/// Forwards clicks of a label.
class ClickFilter : public QObject {
public:
    // clickableLabel parents it to the label it watches, so it is deleted with that label.
    ClickFilter(Controls& controls, QObject* parent) : QObject(parent), controls_(controls) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* widget = static_cast<QWidget*>(watched);
            auto* mouse = static_cast<QMouseEvent*>(event);
            // A release counts as a click only with the left button and inside the label, so
            // dragging off cancels; every release is consumed and other events pass on.
            if (mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint()))
                controls_.dispatch(game::EventKind::Click, watched->objectName());
            return true;
        }
        return false;
    }

private:
    Controls& controls_;
};

}  // namespace

WrapButton::WrapButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void WrapButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    if (autoFillBackground()) {
        // A button with a coloured face shows that colour itself, in a
        // raised bevel, rather than the style's lightened gradient.
        const QBrush face = palette().brush(QPalette::Button);
        qDrawWinButton(&painter, rect(), palette(), isDown() || isChecked(), &face);
    } else {
        QStyleOptionButton option;
        initStyleOption(&option);
        // The style draws only the bevel, so the caption is drawn once, below, with word wrap.
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
    }
    // Insets the caption 2 pixels from each side and 1 from top and bottom so it clears the bevel.
    const QRect box = rect().adjusted(2, 1, -2, -1);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    if (!isEnabled()) {
        DrawUnusableCaption(painter, box, flags, text(), palette().color(QPalette::Disabled, QPalette::Button));
        return;
    }
    painter.setPen(palette().color(QPalette::Active, QPalette::ButtonText));
    painter.drawText(box, flags, text());
}

void SetBackground(QWidget* widget, const QColor& colour)
{
    // An invalid colour, such as a design's default QColor or the back argument's default, leaves
    // the widget with the platform look.
    if (!colour.isValid())
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void MarkBackground(QWidget* widget) { widget->setProperty("background", true); }

void Controls::dispatch(game::EventKind kind, const QString& control, const QString& text)
{
    game_.dispatch({kind, form_, control.toStdString(), text.toStdString()});
}

QGroupBox* Controls::frame(QWidget* parent, const QString& caption, int l, int t, int w, int h, const QColor& back)
{
    auto* box = new QGroupBox(caption, parent);
    box->setGeometry(twipsRect(l, t, w, h));
    box->setAttribute(Qt::WA_NoMousePropagation);
    SetBackground(box, back);
    return box;
}

QLabel* Controls::label(QWidget* parent, const char* name, const QString& text, int l, int t, int w, int h,
                        const QColor& back)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    // Plain text, so a rules text that looks like markup shows as typed.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(twipsRect(l, t, w, h));
    label->setAttribute(Qt::WA_NoMousePropagation);
    SetBackground(label, back);
    return label;
}

QLabel* Controls::clickableLabel(QWidget* parent, const char* name, const QString& text, int l, int t, int w, int h)
{
    QLabel* link = label(parent, name, text, l, t, w, h);
    link->setCursor(Qt::PointingHandCursor);
    link->installEventFilter(new ClickFilter(*this, link));
    return link;
}

QPushButton* Controls::button(QWidget* parent, const char* name, const QString& caption, int l, int t, int w, int h)
{
    auto* button = new WrapButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(twipsRect(l, t, w, h));
    // Not an auto-default button, so Enter in the window does not press it.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button,
                     [this, button] { dispatch(game::EventKind::Click, button->objectName()); });
    return button;
}

TextBox* Controls::textBox(QWidget* parent, const char* name, const QString& text, int l, int t, int w, int h)
{
    const QString control = QString::fromLatin1(name);
    // The name is captured by value, so each edit is dispatched as TextEdited with that name and
    // the box's new text.
    auto* box = new TextBox(text, parent,
                            [this, control](const QString& value) { dispatch(game::EventKind::TextEdited, control, value); });
    box->setObjectName(control);
    box->setGeometry(twipsRect(l, t, w, h));
    box->setAttribute(Qt::WA_NoMousePropagation);
    return box;
}

Picture* Controls::picture(QWidget* parent, const char* name, const QString& resource, int l, int t, int w, int h)
{
    auto* picture = new Picture(resource, parent);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setGeometry(twipsRect(l, t, w, h));
    return picture;
}

QProgressBar* Controls::progressBar(QWidget* parent, const char* name, int l, int t, int w, int h)
{
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setGeometry(twipsRect(l, t, w, h));
    bar->setAttribute(Qt::WA_NoMousePropagation);
    return bar;
}

QSize FittedClientSize(const QWidget* window, int outerWidthTwips, int outerHeightTwips, int menuHeight)
{
    // Starts from the design's client size: the outer size less the frame, the caption and any
    // menu.
    QSize size(px(outerWidthTwips) - FrameWidth, px(outerHeightTwips) - CaptionHeight - menuHeight);
    for (const QWidget* child : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->property("background").toBool() || child->isWindow())
            continue;
        const QRect r = child->geometry();
        // A child at x 10 with width 100 has right 109, so the width grows to at least 109 + 1 + 6
        // = 116 pixels; expandedTo never shrinks the size.
        size = size.expandedTo(QSize(r.right() + 1 + Margin, r.bottom() + 1 + Margin));
    }
    return size;
}

void SyncText(QLabel* label, std::string& shown, const std::string& text)
{
    // A label made with a null text is written once even when the rules' text equals the cached
    // shown string.
    if (shown == text && !label->text().isNull())
        return;
    shown = text;
    label->setText(QString::fromStdString(text));
}

void SyncText(TextBox* box, const std::string& text) { box->showText(QString::fromStdString(text)); }

void SyncShown(QWidget* widget, bool shown)
{
    // isHidden equal to shown means the widget is in the wrong state: hidden when it should show,
    // or not hidden when it should hide.
    if (widget->isHidden() == shown)
        widget->setVisible(shown);
}

FormView::FormView(game::Game& game, game::FormId form, const WindowDesign& design)
    : QWidget(nullptr), controls_(game, form), design_(design)
{
    // CustomizeWindowHint with only the title hint leaves out the minimise and maximise buttons;
    // the close button comes only with a close box.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (design.closeBox)
        flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setWindowTitle(design.caption);
    setObjectName(QStringLiteral("Form%1").arg(game::toInt(form)));
    SetBackground(this, design.background);
    setFont(design.font);
}

void FormView::finishLayout()
{
    setFixedSize(FittedClientSize(this, design_.outerWidth, design_.outerHeight));
    if (design_.left >= 0) {
        move(px(design_.left), px(design_.top));
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void FormView::closeEvent(QCloseEvent* event)
{
    // The rules decide: a close box destroys the window, a window without one
    // stays. Once the game is over every window may go.
    if (controls_.game().ended()) {
        event->accept();
        return;
    }
    // Ignored, so the widget survives until the rules act; a window without a close box drops the
    // request without telling the rules.
    event->ignore();
    if (design_.closeBox)
        controls_.dispatch(game::EventKind::CloseBox, objectName());
}

}  // namespace ui
