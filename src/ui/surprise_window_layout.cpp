/*
 * Holds the firework of the surprise window as data: a table of 41 circles, numbered 1 to 41 once
 * each, each with a colour and a box in twips, plus functions that turn a colour into the flash
 * group that shows it and into fill and outline colours. The view reads the table once to build
 * its circles and pairs each with GroupOf of its colour. There are 11 green, 9 blue and 21 red or
 * yellow circles.
 */
#include "ui/surprise_window_layout.h"

namespace ui::surprise_layout {

using side_windows::Flash;

// By group: green, blue, then red and yellow, which show and hide together.
const std::array<Circle, 41> Circles = {{
    {2, Paint::Green, 3480, 1200, 735, 975},
    {4, Paint::Green, 2760, 3480, 255, 375},
    {11, Paint::Green, 4080, 4200, 855, 255},
    {12, Paint::Green, 5520, 3120, 855, 375},
    {15, Paint::Green, 960, 1800, 375, 615},
    {17, Paint::Green, 2280, 4800, 615, 255},
    {18, Paint::Green, 4680, 2160, 375, 375},
    {21, Paint::Green, 1920, 480, 495, 615},
    {27, Paint::Green, 480, 3240, 495, 495},
    {38, Paint::Green, 4560, 2880, 615, 375},
    {40, Paint::Green, 5760, 720, 375, 375},

    {1, Paint::Blue, 1080, 720, 495, 375},
    {8, Paint::Blue, 2640, 4320, 735, 255},
    {9, Paint::Blue, 2400, 2520, 735, 375},
    {10, Paint::Blue, 2640, 720, 375, 615},
    {20, Paint::Blue, 4440, 480, 495, 375},
    {23, Paint::Blue, 5160, 3360, 375, 615},
    {28, Paint::Blue, 480, 2520, 375, 255},
    {34, Paint::Blue, 960, 4080, 495, 255},
    {36, Paint::Blue, 5880, 4800, 495, 375},

    {3, Paint::Red, 1200, 3120, 615, 375},
    {5, Paint::Red, 3000, 3120, 1455, 495},
    {7, Paint::Red, 5760, 2280, 495, 255},
    {19, Paint::Red, 2400, 1560, 495, 375},
    {24, Paint::Red, 6480, 2400, 495, 375},
    {26, Paint::Red, 1800, 3720, 375, 255},
    {30, Paint::Red, 360, 480, 375, 495},
    {31, Paint::Red, 3480, 480, 375, 255},
    {33, Paint::Red, 480, 4560, 375, 375},
    {35, Paint::Red, 4920, 4560, 255, 375},
    {39, Paint::Red, 4680, 1560, 495, 375},
    {41, Paint::Red, 5520, 1680, 495, 375},
    {6, Paint::Yellow, 2040, 2040, 375, 255},
    {13, Paint::Yellow, 1200, 4680, 615, 255},
    {14, Paint::Yellow, 6600, 1320, 375, 255},
    {16, Paint::Yellow, 6600, 3600, 495, 375},
    {22, Paint::Yellow, 3360, 4560, 495, 255},
    {25, Paint::Yellow, 1080, 240, 855, 255},
    {29, Paint::Yellow, 480, 1560, 375, 495},
    {32, Paint::Yellow, 3840, 2520, 375, 255},
    {37, Paint::Yellow, 5520, 4320, 375, 375},
}};

// Red and yellow share one group, so both break out of the switch; so does any value outside the
// enum, and the final return covers all of them.
Flash GroupOf(Paint paint)
{
    switch (paint) {
    case Paint::Green: return Flash::GreenGroup;
    case Paint::Blue: return Flash::BlueGroup;
    case Paint::Red:
    case Paint::Yellow: break;
    }
    return Flash::RedYellowGroup;
}

// Yellow, and any value outside the enum, reaches the final return, so a colour is always
// returned.
QColor FillOf(Paint paint)
{
    switch (paint) {
    case Paint::Green: return QColor(0, 255, 0);
    case Paint::Blue: return QColor(0, 0, 255);
    case Paint::Red: return QColor(255, 0, 0);
    case Paint::Yellow: break;
    }
    return QColor(255, 255, 0);
}

// Only yellow gets an outline lighter than its fill, (255, 255, 128); every other colour's outline
// equals its fill, so no separate edge shows.
QColor OutlineOf(Paint paint) { return paint == Paint::Yellow ? QColor(255, 255, 128) : FillOf(paint); }

}  // namespace ui::surprise_layout
