#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace ui {

/// A picture stretched to its box, from an SVG or raster resource.
class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(const QString& resource, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString resource_;
    QPixmap cache_;
};

/// Renders a resource at a size, stretched; SVGs are drawn at that size.
QPixmap RenderPicture(const QString& resource, const QSize& size);

}  // namespace ui
