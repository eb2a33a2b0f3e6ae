#include "ui/shape.h"

#include <QPainter>
#include <algorithm>

namespace ui {

Shape::Shape(Kind kind, const QColor& fill, const QColor& outline, QWidget* parent)
    : QWidget(parent), kind_(kind), fill_(fill), outline_(outline)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QRect Shape::figure() const
{
    if (kind_ == Kind::Oval)
        return rect();
    const int d = std::min(width(), height());
    return QRect((width() - d) / 2, (height() - d) / 2, d, d);
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(outline_);
    painter.setBrush(fill_);
    // The outline is drawn inside the figure: one pixel less each way.
    painter.drawEllipse(figure().adjusted(0, 0, -1, -1));
}

}  // namespace ui
