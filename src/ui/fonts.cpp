#include "ui/fonts.h"

#include <QStringList>
#include <cmath>

namespace ui {

QString SubstituteFamily(const QString& designFamily)
{
    if (designFamily == ComicSans)
        return QStringLiteral("Comfortaa");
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
    // The stand-in for Comic Sans runs wider; a slightly smaller size keeps
    // the designs' texts inside their controls.
    const double scale = family == ComicSans ? 0.9 : 1.0;
    QFont font(SubstituteFamily(family));
    font.setPixelSize(static_cast<int>(std::lround(points * scale * 96.0 / 72.0)));
    font.setBold((flags & Bold) != 0 || family == ArialBlack);
    font.setItalic((flags & Italic) != 0);
    font.setUnderline((flags & Underline) != 0);
    return font;
}

}  // namespace ui
