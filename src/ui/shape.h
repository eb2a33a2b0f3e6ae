#pragma once

#include <QColor>
#include <QWidget>

namespace ui {

/// A shape control: an opaque oval filling its box, or a circle centred in
/// it whose diameter is the box's smaller side, with a fill and an outline
/// colour. It takes no mouse input.
class Shape : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Oval, Circle };

    Shape(Kind kind, const QColor& fill, const QColor& outline, QWidget* parent);

    /// The part of the box that the shape covers.
    QRect figure() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    QColor fill_;
    QColor outline_;
};

}  // namespace ui
