/*
 * Draws the surprise window from the state held by side_windows::SurpriseWindow. The constructor
 * builds every control once, mostly hidden, and keeps pointers to those that change; sync then
 * copies the state onto them: which are shown, and where the two rockets stand. nextFrameTick
 * reports when the rockets' flight needs its next step drawn, and both it and sync do nothing
 * while the rules hold no state.
 */
#include "ui/surprise_window_view.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "ui/fonts.h"
#include "ui/picture.h"
#include "ui/shape.h"
#include "ui/surprise_window_layout.h"
#include "ui/twips.h"

namespace ui {

using game::FormId;
using side_windows::Place;
namespace layout = surprise_layout;

namespace {

// The rocket's size in twips: px turns 255 by 375 into 17 by 25 pixels.
constexpr int RocketWidth = 255;
constexpr int RocketHeight = 375;

// Makes a rocket at its size but leaves its place to SyncPlace.
Shape* rocket(QWidget* parent, const char* name)
{
    // Filled with the system's colour of window frames.
    const QColor frame = QApplication::palette().color(QPalette::WindowText);
    auto* shape = new Shape(Shape::Kind::Oval, frame, frame, parent);
    shape->setObjectName(QString::fromLatin1(name));
    shape->resize(twipsSize(RocketWidth, RocketHeight));
    return shape;
}

// Moves the widget to the place given in twips, for example left 3000 to 200 pixels, and only when
// it differs, so an unchanged rocket is not moved again on each sync.
void SyncPlace(QWidget* widget, const Place& place)
{
    const QPoint at(px(place.left), px(place.top));
    if (widget->pos() != at)
        widget->move(at);
}

}  // namespace

// rules_ is bound once to the game's SurpriseWindow, whose state both sync and nextFrameTick read.
SurpriseWindowView::SurpriseWindowView(game::Game& game)
    : FormView(game, FormId::Form8,
               {QStringLiteral("Сюрприз"), -1, -1, layout::OuterWidth, layout::OuterHeight, layout::Background, true,
                DesignFont(SansSerif, 8.25)}),
      rules_(game.subsystem<side_windows::SurpriseWindow>())
{
    label_ = controls_.label(this, "Label1", QStringLiteral("Поздравляю вы выиграли!!!"), 1200, 360, 6135, 1095,
                             layout::Background);
    label_->setFont(DesignFont(ComicSans, 18));
    label_->hide();

    // The burst stays hidden until the state shows its Flash::Burst group.
    burst_ = controls_.picture(this, "Image1", QStringLiteral(":/assets/burst.png"), 2520, 1920, 2520, 1620);
    burst_->hide();

    // For each row of the table, for example circle 2 at 3480, 1200 and 735 by 975 twips, a hidden
    // Shape2 is placed at 232, 80 and 49 by 65 pixels; as a circle it draws 49 across, centred.
    // Its group is kept beside it in circles_ for sync.
    for (std::size_t i = 0; i < layout::Circles.size(); ++i) {
        const layout::Circle& c = layout::Circles[i];
        auto* shape = new Shape(Shape::Kind::Circle, layout::FillOf(c.paint), layout::OutlineOf(c.paint), this);
        shape->setObjectName(QStringLiteral("Shape%1").arg(c.shape));
        shape->setGeometry(twipsRect(c.left, c.top, c.width, c.height));
        shape->hide();
        circles_.emplace_back(layout::GroupOf(c.paint), shape);
    }

    // The rockets continue the numbering after the 41 circles.
    leftRocket_ = rocket(this, "Shape42");
    rightRocket_ = rocket(this, "Shape43");

    QPushButton* start =
        controls_.button(this, "Command1", QStringLiteral("Нажмите чтобы начать"), 3000, 4920, 1455, 495);
    SetBackground(start, layout::Background);

    // One sync before finishLayout puts the controls in the rules' present state; with no state
    // yet, they stay as built.
    sync();
    finishLayout();
}

void SurpriseWindowView::sync()
{
    const side_windows::SurpriseState* s = rules_.form().get();
    // No state: every control keeps what it last showed.
    if (!s)
        return;
    SyncShown(label_, s->labelShown);
    SyncShown(leftRocket_, s->rocketsShown);
    SyncShown(rightRocket_, s->rocketsShown);
    SyncPlace(leftRocket_, s->leftRocket);
    SyncPlace(rightRocket_, s->rightRocket);
    SyncShown(burst_, s->shown(side_windows::Flash::Burst));
    for (auto& [group, shape] : circles_)
        SyncShown(shape, s->shown(group));
}

engine::Millis SurpriseWindowView::nextFrameTick()
{
    const side_windows::SurpriseState* s = rules_.form().get();
    // With no state there is no step to draw, reported as -1.
    return s ? s->nextFlightStep() : -1;
}

}  // namespace ui
