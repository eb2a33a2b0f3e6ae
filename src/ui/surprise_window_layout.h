#pragma once

#include <QColor>
#include <array>

#include "side_windows/surprise_window.h"

namespace ui::surprise_layout {

/// The colours of the firework's circles.
enum class Paint { Green, Blue, Red, Yellow };

/// One circle of the firework: ShapeN, its colour and its box in twips.
struct Circle {
    int shape;
    Paint paint;
    int left, top, width, height;
};

extern const std::array<Circle, 41> Circles;

/// The group that shows and hides a circle of this colour.
side_windows::Flash GroupOf(Paint paint);
QColor FillOf(Paint paint);
QColor OutlineOf(Paint paint);

/// The window's outer size in the design, and its colour.
constexpr int OuterWidth = 7275;
constexpr int OuterHeight = 5505;
inline const QColor Background(128, 128, 255);

}  // namespace ui::surprise_layout
