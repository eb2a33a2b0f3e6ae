#pragma once

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <initializer_list>
#include <set>

#include "ui/twips.h"

namespace testing_support {

/// A control of a window's design: its name, place and size in twips
/// (relative to its parent) and its caption or text (null: not checked).
struct DesignedControl {
    const char* name;
    int left, top, width, height;
    const char* caption = nullptr;
};

/// The text a control shows: a label's, button's or text box's text, a
/// frame's title.
inline QString CaptionOf(const QWidget* control)
{
    if (auto* w = qobject_cast<const QLabel*>(control))
        return w->text();
    if (auto* w = qobject_cast<const QPushButton*>(control))
        return w->text();
    if (auto* w = qobject_cast<const QLineEdit*>(control))
        return w->text();
    if (auto* w = qobject_cast<const QGroupBox*>(control))
        return w->title();
    return {};
}

/// Every control sits at its designed place, shows its designed caption and
/// lies wholly inside the window.
inline void ExpectControlsAsDesigned(QWidget* window, std::initializer_list<DesignedControl> controls)
{
    for (const DesignedControl& c : controls) {
        SCOPED_TRACE(c.name);
        auto* control = window->findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), ui::twipsRect(c.left, c.top, c.width, c.height));
        EXPECT_TRUE(window->rect().contains(control->mapTo(window, control->rect().bottomRight())));
        if (c.caption) {
            EXPECT_EQ(CaptionOf(control), QString::fromUtf8(c.caption));
        }
    }
}

/// Whether a window draws more than a plain fill.
inline bool RendersSomething(QWidget* window)
{
    const QImage image = window->grab().toImage();
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            colours.insert(image.pixel(x, y));
    return colours.size() > 10;
}

}  // namespace testing_support
