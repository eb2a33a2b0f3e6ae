#pragma once

#include <QFont>
#include <QString>

namespace ui {

/// The font families the windows were designed with.
inline const QString ComicSans = QStringLiteral("Comic Sans MS");
inline const QString SansSerif = QStringLiteral("MS Sans Serif");
inline const QString ArialBlack = QStringLiteral("Arial Black");

/// Maps the design's families to free fonts that hold every Cyrillic letter
/// the game shows. Call once before any window is made.
void InstallFontSubstitutes();

/// The free family that stands in for a design family.
QString SubstituteFamily(const QString& designFamily);

enum FontFlag { Plain = 0, Bold = 1, Italic = 2, Underline = 4 };

/// A design font: family and size in points at 96 dots per inch, so that text
/// keeps its size against the twips layout on any screen.
QFont DesignFont(const QString& family, double points, int flags = Plain);

}  // namespace ui
