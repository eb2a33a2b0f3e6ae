#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVariant>

#include "side_windows/surprise_window.h"
#include "ui/unusable_look.h"
#include "ui_fixture.h"

using game::FormId;
using testing_support::UiTest;

namespace {

/// What a control's caption looks like on the screen: the text pixel that
/// stands out most from the face beneath it (the same pixel drawn without
/// the caption).
struct TextLook {
    QRgb face = 0;
    QRgb text = 0;
    double contrast = 0;
};

/// Draws a button or a text box with and without its caption.
TextLook LookOf(QWidget* control)
{
    const QImage with = control->grab().toImage();
    const QSignalBlocker quiet(control);
    const QVariant caption = control->property("text");
    control->setProperty("text", QString());
    const QImage without = control->grab().toImage();
    control->setProperty("text", caption);
    TextLook look;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            const QRgb text = with.pixel(x, y);
            const QRgb face = without.pixel(x, y);
            if (text != face && ui::ContrastRatio(text, face) > look.contrast)
                look = {face, text, ui::ContrastRatio(text, face)};
        }
    return look;
}

std::string Describe(const TextLook& look)
{
    return QStringLiteral("text #%1 on face #%2: %3:1")
        .arg(look.text & 0xFFFFFF, 6, 16, QLatin1Char('0'))
        .arg(look.face & 0xFFFFFF, 6, 16, QLatin1Char('0'))
        .arg(look.contrast, 0, 'f', 2)
        .toStdString();
}

}  // namespace

// Controls shown but not usable keep a caption the player can read (at least
// 3:1 against their face, as drawn), in a grey well apart from the black of a
// usable one; a coloured face keeps its colour.
TEST_F(UiTest, UnusableControlsStayReadable)
{
    ui::MainWindowView* main = startGame();
    QTest::mouseClick(main->button(1), Qt::LeftButton);  // "Щегол" taken
    game().state().button(14).enabled = false;           // "Win 3.11" bought
    game().state().button(26).enabled = false;           // "Dr.Web" bought
    QTest::mouseClick(main->button(31), Qt::LeftButton);  // the bank
    game().showForm(FormId::Form8);
    game().subsystem<side_windows::SurpriseWindow>().form().setUsable(false);  // a coloured face
    advance(100);  // "Интернет" waits for a system
    QWidget* bank = widget(FormId::Form9);
    QWidget* surprise = widget(FormId::Form8);
    ASSERT_TRUE(bank && surprise);

    struct Case {
        const char* what;
        QWidget* control;
        QColor face;  ///< a coloured face, which must stay as it is
    };
    const Case cases[] = {
        {"Щегол", main->button(1), {}},
        {"Win 3.11", main->button(14), {}},
        {"Dr.Web", main->button(26), {}},
        {"Интернет", main->button(34), {}},
        {"Голод", main->findChild<QLineEdit*>(QStringLiteral("Text4")), {}},
        {"Веселье", main->findChild<QLineEdit*>(QStringLiteral("Text5")), {}},
        {"bank balance", bank->findChild<QLineEdit*>(QStringLiteral("Text3")), {}},
        {"surprise button", surprise->findChild<QPushButton*>(QStringLiteral("Command1")), QColor(128, 128, 255)},
    };
    const TextLook usable = LookOf(main->button(2));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.control, nullptr);
        EXPECT_FALSE(c.control->isEnabled());
        const TextLook look = LookOf(c.control);
        EXPECT_GE(look.contrast, 3.0) << Describe(look);
        EXPECT_LE(look.contrast, usable.contrast * 0.6) << Describe(look) << " against usable " << Describe(usable);
        if (c.face.isValid()) {
            EXPECT_EQ(QColor(look.face), c.face) << Describe(look);
        }
    }
}
