#include "ui/unusable_look.h"

#include <QPainter>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cmath>

namespace ui {
namespace {

/// The contrast the shadow keeps from its face. Above the 3:1 a reader needs,
/// with room for a face drawn with a gradient around its palette colour.
constexpr double ShadowContrast = 5.5;

double Luminance(const QColor& colour)
{
    auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double RatioOfLuminances(double la, double lb) { return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05); }

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) { return RatioOfLuminances(Luminance(a), Luminance(b)); }

QColor UnusableTextColour(const QColor& face)
{
    const QColor hsv = face.toHsv();
    const double faceLuminance = Luminance(face);
    for (int value = hsv.value(); value > 0; --value) {
        const QColor shadow = QColor::fromHsv(hsv.hsvHue(), hsv.hsvSaturation(), value);
        if (RatioOfLuminances(Luminance(shadow), faceLuminance) >= ShadowContrast)
            return shadow;
    }
    return Qt::black;
}

void DrawUnusableCaption(QPainter& painter, const QRect& box, int flags, const QString& caption, const QColor& face)
{
    painter.save();
    painter.setPen(Qt::white);
    painter.drawText(box.translated(1, 1), flags, caption);
    painter.setPen(UnusableTextColour(face));
    painter.drawText(box, flags, caption);
    painter.restore();
}

}  // namespace ui
