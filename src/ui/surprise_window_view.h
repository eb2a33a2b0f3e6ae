#pragma once

#include <utility>
#include <vector>

#include "side_windows/surprise_window.h"
#include "ui/form_view.h"

class QLabel;

namespace ui {

class Picture;
class Shape;

/// The surprise window Form8: the button, the label, the two rockets, the
/// burst picture and the firework's circles.
class SurpriseWindowView : public FormView {
    Q_OBJECT
public:
    explicit SurpriseWindowView(game::Game& game);
    void sync() override;
    /// The rockets' flight: each of its steps is drawn.
    engine::Millis nextFrameTick() override;

private:
    side_windows::SurpriseWindow& rules_;
    QLabel* label_ = nullptr;
    Picture* burst_ = nullptr;
    Shape* leftRocket_ = nullptr;
    Shape* rightRocket_ = nullptr;
    std::vector<std::pair<side_windows::Flash, Shape*>> circles_;
};

}  // namespace ui
