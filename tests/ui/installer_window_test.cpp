/*
 * Checks the installer window (Form6) that a Windows install from button 15 brings up on a fully
 * equipped computer, with its place, title, missing close box and a progress bar that fills over
 * time, and the study bar that fills after the English button is clicked.
 */
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "shop/shop_fixture.h"
#include "ui/installer_window.h"
#include "ui/twips.h"
#include "ui_fixture.h"

using game::FormId;
using testing_support::UiTest;

TEST_F(UiTest, InstallerWindowAppearsFillsAndHidesItselfAfterItsMessage)
{
    ui::MainWindowView* main = startGame();
    testing_support::TopComputer(game().state());
    QTest::mouseClick(main->button(15), Qt::LeftButton);  // "Windows 95"
    QApplication::processEvents();

    auto* installer = view<ui::InstallerWindowView>(FormId::Form6);
    ASSERT_NE(installer, nullptr);
    EXPECT_TRUE(installer->isVisible());
    EXPECT_TRUE(installer->isWindow());
    EXPECT_FALSE(installer->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(installer->windowTitle(), QStringLiteral("Установка"));
    EXPECT_EQ(installer->pos(), QPoint(ui::px(2610), ui::px(4350)));
    EXPECT_EQ(installer->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Установка Windows"));
    EXPECT_EQ(installer->bar()->geometry(), ui::twipsRect(240, 960, 6735, 255));
    EXPECT_EQ(installer->bar()->value(), 0);

    installer->close();  // no close box: the window stays
    QApplication::processEvents();
    EXPECT_TRUE(installer->isVisible());

    // The bar fills by 50 per advance(500); the second 500 ends the install: the message appears,
    // the window hides, the bar is reset to 0 and label 30 names the system.
    advance(500);
    EXPECT_EQ(installer->bar()->value(), 50);
    advance(500);
    ASSERT_EQ(platform.texts(), std::vector<std::string>{"Вы установили Windows!"});
    EXPECT_FALSE(installer->isVisible());
    EXPECT_EQ(installer->bar()->value(), 0);
    EXPECT_EQ(main->label(30)->text(), QStringLiteral("Windows 95"));
}

TEST_F(UiTest, StudyBarFillsWithTheStudy)
{
    ui::MainWindowView* main = startGame();
    QTest::mouseClick(main->button(29), Qt::LeftButton);  // English
    QApplication::processEvents();
    // The English button stays visible but disabled while the study runs; after advance(3000) the
    // study bar reads 3.
    EXPECT_FALSE(main->button(29)->isEnabled());
    EXPECT_TRUE(main->button(29)->isVisible());
    advance(3000);
    EXPECT_EQ(main->studyBar()->value(), 3);
    EXPECT_FALSE(main->button(18)->isEnabled());
}
