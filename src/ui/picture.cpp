/*
 * RenderPicture draws a resource stretched to a size on a transparent pixmap: SVGs through
 * QSvgRenderer with the aspect ratio ignored, other images scaled smoothly. Picture widgets keep
 * one such pixmap and render again only when their size changes.
 */
#include "ui/picture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace ui {

QPixmap RenderPicture(const QString& resource, const QSize& size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    // An empty size returns the bare pixmap without opening a painter on it.
    if (size.isEmpty())
        return pixmap;
    QPainter painter(&pixmap);
    if (resource.endsWith(QStringLiteral(".svg"))) {
        QSvgRenderer renderer(resource);
        renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
        renderer.render(&painter, QRectF(QPointF(0, 0), size));
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRect(QPoint(0, 0), size), QPixmap(resource));
    }
    return pixmap;
}

Picture::Picture(const QString& resource, QWidget* parent) : QWidget(parent), resource_(resource)
{
    // Mouse moves over a picture stop at it rather than reaching its parent.
    setAttribute(Qt::WA_NoMousePropagation);
}

void Picture::paintEvent(QPaintEvent*)
{
    if (cache_.size() != size())
        cache_ = RenderPicture(resource_, size());
    QPainter(this).drawPixmap(0, 0, cache_);
}

}  // namespace ui
