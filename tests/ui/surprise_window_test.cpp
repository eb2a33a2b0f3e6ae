/*
 * Tests the window shown for FormId::Form8: its title and flags, background, centring, that its
 * named controls fit inside it, and which circle shapes show their colours at set times after its
 * button is pressed. The fixture subclass adds showSurprise, which starts the game, asks it to
 * show the form and syncs the views so the widget exists. It also adds centreColour, which samples
 * a grab at a shape's figure centre. Time moves only through advance on the game's scheduler, so
 * each grab lands at a known moment.
 */
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QPushButton>

#include "ui/shape.h"
#include "ui/surprise_window_layout.h"
#include "ui_fixture.h"

using game::FormId;
using side_windows::Flash;
using testing_support::UiTest;
namespace layout = ui::surprise_layout;

namespace {

class SurpriseWindowUiTest : public UiTest {
protected:
    QWidget* showSurprise()
    {
        startGame();
        game().showForm(FormId::Form8);
        // Syncing brings the views up to date with the game so widget(FormId::Form8) finds the new
        // window.
        app->views().sync();
        return widget(FormId::Form8);
    }

    /// The colour at the centre of a shape's figure in a grab of the window.
    static QColor centreColour(const QImage& shot, QWidget* window, const ui::Shape* shape)
    {
        // figure() is in the shape's own coordinates; mapping it to the window makes the point
        // match the window's grab.
        const QPoint at = shape->mapTo(window, shape->figure().center());
        return shot.pixelColor(at);
    }
};

TEST_F(SurpriseWindowUiTest, WindowIsDesignedAndCentred)
{
    QWidget* w = showSurprise();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Сюрприз"));
    EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(w->palette().color(QPalette::Window), layout::Background);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The Manhattan distance between the frame's centre and the available screen's centre must be
    // at most 8 pixels.
    EXPECT_LE((w->frameGeometry().center() - screen.center()).manhattanLength(), 8);  // within the frame's width
    for (const char* name : {"Command1", "Shape42", "Shape43"}) {
        QWidget* control = w->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        EXPECT_TRUE(w->rect().contains(control->geometry())) << name;
    }
}

TEST_F(SurpriseWindowUiTest, GrabShowsEachGroupsColoursWhereItsCirclesAre)
{
    QWidget* w = showSurprise();
    auto* left = w->findChild<ui::Shape*>(QStringLiteral("Shape42"));
    ASSERT_NE(left, nullptr);
    // At 15 twips per pixel, 240,5040 twips is 16,336 pixels.
    EXPECT_EQ(left->pos(), QPoint(16, 336));  // 240,5040 twips
    const QColor frame = QApplication::palette().color(QPalette::WindowText);

    QImage shot = w->grab().toImage();
    // Before the press, Shape42 shows the window-text colour and every circle shows only the
    // background.
    EXPECT_EQ(centreColour(shot, w, left), frame);
    for (const layout::Circle& c : layout::Circles) {
        auto* shape = w->findChild<ui::Shape*>(QStringLiteral("Shape%1").arg(c.shape));
        EXPECT_EQ(centreColour(shot, w, shape), layout::Background) << "Shape" << c.shape << " before the press";
    }

    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    advance(10);
    // Ten milliseconds after the click, Shape42 has moved to 1320/15, 4200/15 = 88,280 pixels.
    EXPECT_EQ(left->pos(), QPoint(88, 280));  // 1320,4200 twips

    // Moments at which one group alone is shown.
    const std::pair<engine::Millis, Flash> moments[] = {
        {180, Flash::GreenGroup}, {480, Flash::BlueGroup}, {780, Flash::RedYellowGroup}};
    for (const auto& [at, group] : moments) {
        // Each moment is an absolute scheduler time, so the step is the gap from now, such as 300
        // ms from 180 to 480.
        advance(at - game().scheduler().now());
        shot = w->grab().toImage();
        for (const layout::Circle& c : layout::Circles) {
            auto* shape = w->findChild<ui::Shape*>(QStringLiteral("Shape%1").arg(c.shape));
            const QColor seen = centreColour(shot, w, shape);
            // A circle in the shown group must show its fill at the centre and its outline at the
            // top-centre of its figure; every other circle must not show its fill.
            if (layout::GroupOf(c.paint) == group) {
                EXPECT_EQ(seen, layout::FillOf(c.paint)) << "Shape" << c.shape << " at " << at << " ms";
                EXPECT_EQ(shot.pixelColor(shape->mapTo(w, QPoint(shape->figure().center().x(), shape->figure().top()))),
                          layout::OutlineOf(c.paint))
                    << "outline of Shape" << c.shape << " at " << at << " ms";
            } else {
                EXPECT_NE(seen, layout::FillOf(c.paint)) << "Shape" << c.shape << " at " << at << " ms";
            }
        }
    }
}

}  // namespace
