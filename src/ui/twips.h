#pragma once

#include <QRect>
#include <QSize>
#include <cmath>

namespace ui {

/// Twips of the window designs: 1440 to the inch, 15 to a pixel at 96 dpi.
inline int px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

inline QSize twipsSize(int width, int height) { return QSize(px(width), px(height)); }

}  // namespace ui
