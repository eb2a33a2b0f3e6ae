#include <QAbstractButton>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <map>
#include <set>
#include <sstream>

#include "engine/numbers.h"
#include "shop/hardware_table.h"
#include "shop/jobs.h"
#include "shop/names.h"
#include "shop/systems_shop.h"
#include "side_windows/casino_window.h"
#include "design_checks.h"
#include "text_layout.h"
#include "ui/main_window_layout.h"
#include "ui_fixture.h"

using game::FormId;
using game::GameState;
using testing_support::LayOut;
using testing_support::TextExtent;
using testing_support::UiTest;

namespace {

/// A control known by its window and name.
using ControlKey = std::pair<FormId, QString>;

/// The room a control gives a text: its size, whether the text wraps there,
/// and whether the text stands at the top or in the middle.
struct Room {
    QSizeF size;
    QTextOption::WrapMode wrap = QTextOption::NoWrap;
    bool centred = false;
};

/// Whether every line of a text shows whole in its room: no line wider than
/// the room, and the ink of every line inside it (a line below the room's
/// foot is hidden). An edge of ink less than half a pixel out is no loss.
bool showsWhole(const TextExtent& text, const Room& room)
{
    constexpr qreal edge = 0.5;
    const qreal top = room.centred ? (room.size.height() - text.height) / 2 : 0;
    return text.width <= room.size.width() && text.ink.top() + top >= -edge &&
           text.ink.bottom() + top <= room.size.height() + edge;
}

Room roomOf(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control)) {
        return {label->contentsRect().size(), label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap,
                (label->alignment() & Qt::AlignVCenter) != 0};
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        // The caption wraps within the bevel and stands in the middle.
        return {QSizeF(button->width() - 4, button->height()), QTextOption::WordWrap, true};
    }
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
        const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box)
                                   .marginsRemoved(box->textMargins());
        return {QSizeF(contents.width() - 4, contents.height()), QTextOption::NoWrap, true};  // 2 pixels aside
    }
    return {};
}

/// What of a text a control cuts off; empty when the text shows whole. A
/// multi-line box, which the rules have just filled with the text, shows its
/// own verdict: a scroll bar.
std::string cutOff(QWidget* control, const QString& text)
{
    if (auto* box = qobject_cast<QPlainTextEdit*>(control)) {
        if (box->toPlainText() != text)
            return "the box shows \"" + box->toPlainText().toStdString() + "\" instead";
        const int hidden = box->verticalScrollBar()->maximum();
        return hidden == 0 ? std::string() : std::to_string(hidden) + " line(s) below the box";
    }
    const Room room = roomOf(control);
    const TextExtent extent = LayOut(text, control->font(), room.size.width(), room.wrap);
    if (showsWhole(extent, room))
        return {};
    std::ostringstream what;
    what << "needs " << extent.width << "x" << extent.height << " (ink " << extent.ink.top() << " to "
         << extent.ink.bottom() << "), has " << room.size.width() << "x" << room.size.height() << " in "
         << QFontInfo(control->font()).family().toStdString() << " " << QFontInfo(control->font()).pixelSize()
         << "px";
    return what.str();
}

/// The place a frame's style gives its caption.
QRect captionPlace(QGroupBox* frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.lineWidth = 1;
    option.textAlignment = frame->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
}

QString currentText(QWidget* control)
{
    if (auto* box = qobject_cast<QPlainTextEdit*>(control))
        return box->toPlainText();
    return testing_support::CaptionOf(control);
}

QString q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
QString number(double value) { return QString::fromStdString(engine::FormatNumber(value)); }

class TextsFit : public UiTest {
protected:
    /// Every window of the game, open.
    void openEveryWindow()
    {
        startGame();
        for (int id = 1; id <= game::FormCount; ++id) {
            const auto form = static_cast<FormId>(id);
            if (game().form(form) && !game().form(form)->exists())
                game().showForm(form);
        }
        app->views().sync();
    }

    void add(FormId form, const QString& control, const QString& text) { holds[{form, control}].insert(text); }

    /// A text the rules may write into a field of the main window.
    void addField(std::string GameState::*field, const QString& text)
    {
        for (const game::CaptionField& caption : game::CaptionFields)
            if (caption.member == field)
                add(FormId::Form1, QStringLiteral("Label%1").arg(caption.label), text);
    }

    /// The texts the rules write into the main window's labels: the start
    /// values, the value sets and numbers at the far ends of their ranges.
    void addMainWindowValues()
    {
        for (const game::CaptionField& caption : game::CaptionFields)
            addField(caption.member, q(game().state().*caption.member));
        for (const shop::HardwarePart& part : shop::HardwareParts)
            for (const shop::TierOffer& tier : part.tiers)
                addField(part.field, q(tier.owned));
        for (const shop::Product& product : shop::Products)
            addField(product.field, q(product.name));
        for (const shop::Job& job : shop::Jobs) {
            addField(&GameState::jobTitle, q(job.title));
            addField(&GameState::payText, q(job.payText));
        }
        addField(&GameState::englishLearned, q(shop::Yes));
        const std::pair<std::string GameState::*, std::vector<double>> numbers[] = {
            {&GameState::money, {-100, 123456.75, 999999999999999}},
            {&GameState::hunger, {-19, 999}},
            {&GameState::fun, {-19, 999}},
            {&GameState::clockHour, {24}},
            {&GameState::clockMinutes, {60}},
            {&GameState::programmingLevel, {4}},
            {&GameState::graphicsLevel, {4}},
            {&GameState::day, {99999}},
        };
        for (const auto& [field, values] : numbers)
            for (double value : values)
                addField(field, number(value));
    }

    /// What a mouse move over each button of the main window writes into the
    /// description box, and every hardware offer.
    void addDescriptions()
    {
        const QString box = QStringLiteral("Text6");
        add(FormId::Form1, box, q(game().state().descriptionText));
        for (int n = 1; n <= GameState::ButtonCount; ++n) {
            game().dispatch({game::EventKind::MouseMove, FormId::Form1, "Command" + std::to_string(n)});
            add(FormId::Form1, box, q(game().state().descriptionText));
        }
        for (const shop::HardwarePart& part : shop::HardwareParts)
            for (const shop::TierOffer& tier : part.tiers)
                add(FormId::Form1, box, q(tier.offer));
    }

    /// The dice the casino shows, thrown through its button.
    void addDice()
    {
        auto& casino = game().subsystem<side_windows::CasinoWindow>();
        for (int die = 0; die < 6; ++die) {
            game().random().script({die, die});
            game().dispatch({game::EventKind::Click, FormId::Form7, "Command1"});
            add(FormId::Form7, QStringLiteral("Label3"), q(casino.form().get()->playerDie));
            add(FormId::Form7, QStringLiteral("Label4"), q(casino.form().get()->computerDie));
        }
    }

    std::map<ControlKey, std::set<QString>> holds;
};

/// Controls that hold a value for the rules and are never shown.
bool neverShown(FormId form, const QString& name)
{
    if (form == FormId::Form14)
        return name == QStringLiteral("Label15");
    if (form != FormId::Form1)
        return false;
    for (const ui::main_layout::LabelSpec& spec : ui::main_layout::Labels)
        if (spec.look == ui::main_layout::LabelLook::Hidden && name == QStringLiteral("Label%1").arg(spec.label))
            return true;
    return false;
}

}  // namespace

TEST_F(TextsFit, EveryTextAControlCanHoldShowsWhole)
{
    openEveryWindow();
    addMainWindowValues();
    addDescriptions();
    addDice();
    const double balances[] = {0, 1000, 9999999};
    for (double balance : balances)
        add(FormId::Form9, QStringLiteral("Text3"), number(balance));
    add(FormId::Form14, QStringLiteral("Label14"), number(9999));
    app->views().sync();

    int checked = 0;
    for (int id = 1; id <= game::FormCount; ++id) {
        const auto form = static_cast<FormId>(id);
        QWidget* window = widget(form);
        if (!window)
            continue;

        // The caption, beside the icon and the close box.
        const int titleRoom = window->width() - 3 * window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
        EXPECT_LE(window->fontMetrics().horizontalAdvance(window->windowTitle()), titleRoom)
            << "caption of Form" << id;

        for (QWidget* control : window->findChildren<QWidget*>()) {
            const QString name = control->objectName();
            if (neverShown(form, name))
                continue;
            if (auto* frame = qobject_cast<QGroupBox*>(control)) {
                if (frame->title().isEmpty())
                    continue;
                ++checked;
                const QRect caption = captionPlace(frame);
                EXPECT_TRUE(frame->rect().contains(caption) &&
                            caption.width() >= frame->fontMetrics().horizontalAdvance(frame->title()))
                    << "frame \"" << frame->title().toStdString() << "\" of Form" << id;
                continue;
            }
            if (roomOf(control).size.isEmpty() && !qobject_cast<QPlainTextEdit*>(control))
                continue;
            std::set<QString> texts = holds[{form, name}];
            texts.insert(currentText(control));
            for (const QString& text : texts) {
                ++checked;
                if (qobject_cast<QPlainTextEdit*>(control)) {
                    // The description box takes its text from the rules only.
                    game().state().descriptionText = text.toStdString();
                    app->views().sync();
                }
                EXPECT_EQ(cutOff(control, text), "")
                    << name.toStdString() << " of Form" << id << " cuts \"" << text.toStdString() << "\"";
            }
        }
    }
    EXPECT_GT(checked, 300);
}
