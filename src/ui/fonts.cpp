#include "ui/fonts.h"

#include <QStringList>
#include <cmath>

namespace ui {

QString SubstituteFamily(const QString& designFamily)
{
    // Andika keeps Comic Sans's friendly, rounded hand with ordinary upright
    // Cyrillic letters ("т", "и", "д" never pass for "m", "u", "g"). Its
    // compact cut spaces lines about as tightly as Comic Sans, for which the
    // boxes of two and more lines were sized.
    if (designFamily == ComicSans)
        return QStringLiteral("Andika Compact");
    return QStringLiteral("Liberation Sans");
}

void InstallFontSubstitutes()
{
    for (const QString& family : {ComicSans, SansSerif, ArialBlack}) {
        QFont::insertSubstitutions(family, QStringList{SubstituteFamily(family), QStringLiteral("DejaVu Sans")});
    }
}

QFont DesignFont(const QString& family, double points, int flags)
{
    // The stand-ins run about as wide as the design's faces, so they keep
    // the designed sizes.
    QFont font(SubstituteFamily(family));
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold((flags & Bold) != 0 || family == ArialBlack);
    font.setItalic((flags & Italic) != 0);
    font.setUnderline((flags & Underline) != 0);
    return font;
}

}  // namespace ui
