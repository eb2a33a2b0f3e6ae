#pragma once

#include <QColor>

class QPainter;
class QRect;
class QString;

namespace ui {

/// How far apart two colours stand for the eye: the ratio of their relative
/// luminances (each plus 0.05), from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

/// The text colour of a control that is shown but not usable: its face's own
/// shadow (same hue, darker), dark enough to read against the face yet well
/// apart from the black of a usable control.
QColor UnusableTextColour(const QColor& face);

/// Draws the caption of a button that is not usable the classic way: engraved,
/// in the face's shadow over a white highlight one pixel down and right.
void DrawUnusableCaption(QPainter& painter, const QRect& box, int flags, const QString& caption, const QColor& face);

}  // namespace ui
