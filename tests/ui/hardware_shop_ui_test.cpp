/*
 * Hovers over and clicks the processor button (button 4) through its five tiers, checking the
 * offer the description box shows on hover and the owned-tier label after each click, then that
 * the button at its top tier is disabled but still visible and ignores both hover and click.
 */
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui_fixture.h"

using testing_support::UiTest;

namespace {

void MoveOver(QPushButton* button)
{
    QTest::mouseMove(button, button->rect().center());
    QApplication::processEvents();
}

}  // namespace

TEST_F(UiTest, HardwareButtonOffersOnTheMouseAndBuysOnTheClickUntilItsTopTier)
{
    ui::MainWindowView* main = startGame();
    QPushButton* processor = main->button(4);
    const char* offers[] = {"Купить классический 486, цена 15$", "Купить P133, 30$", "Купить P233MMX, 40$",
                            "Купить Pentium II, 50$", "Купить Pentium III, 150$"};
    const char* owned[] = {"У вас 486", "У вас 133", "У вас P233MMX", "У вас Pentium II", "У вас Pentium III"};
    // The five purchases cost 15 + 30 + 40 + 50 + 150 = 285 in all, which leaves the money label
    // at -145.
    for (int tier = 0; tier < 5; ++tier) {
        // Nudge the pointer off and back so that every hover is a real move.
        QTest::mouseMove(processor, QPoint(2, 2));
        MoveOver(processor);
        EXPECT_EQ(main->descriptionBox()->toPlainText(), QString::fromUtf8(offers[tier]));
        QTest::mouseClick(processor, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(main->label(10)->text(), QString::fromUtf8(owned[tier]));
    }
    EXPECT_EQ(main->label(4)->text(), QStringLiteral("-145"));
    EXPECT_FALSE(processor->isEnabled());
    EXPECT_TRUE(processor->isVisible());

    // The unusable button takes neither the mouse nor a click.
    MoveOver(main->button(11));
    // Button 11 was hovered just before, so its offer is in the description box; the box still
    // showing it after the processor hover proves the disabled button took no hover.
    QTest::mouseMove(processor, QPoint(3, 3));
    MoveOver(processor);
    EXPECT_EQ(main->descriptionBox()->toPlainText(), QStringLiteral("Купить 8mb, 10$"));
    QTest::mouseClick(processor, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(main->label(4)->text(), QStringLiteral("-145"));
    EXPECT_EQ(main->label(10)->text(), QStringLiteral("У вас Pentium III"));
}
