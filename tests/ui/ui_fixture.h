#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "support/fake_platform.h"
#include "ui/game_app.h"
#include "ui/main_window_view.h"

namespace testing_support {

/// The real widgets over a game whose time moves only when the test says so
/// (the real-time pump is frozen); message boxes are answered at once.
class UiTest : public ::testing::Test {
protected:
    UiTest() : app(std::make_unique<ui::GameApp>(platform)) { app->pump().freeze(); }
    ~UiTest() override
    {
        app.reset();
        QApplication::processEvents();
    }

    game::Game& game() { return app->game(); }

    template <class T>
    T* view(game::FormId form)
    {
        return dynamic_cast<T*>(app->views().view(form));
    }
    QWidget* widget(game::FormId form)
    {
        ui::View* v = app->views().view(form);
        return v ? v->widget() : nullptr;
    }

    /// Clicks "Начать игру" with the mouse and returns the main window.
    ui::MainWindowView* startGame()
    {
        QWidget* start = widget(game::FormId::Form15);
        auto* button = start->findChild<QPushButton*>(QStringLiteral("Command1"));
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
        return view<ui::MainWindowView>(game::FormId::Form1);
    }

    /// Moves virtual time on.
    void advance(engine::Millis ms) { game().advanceBy(ms); }

    FakePlatform platform;
    std::unique_ptr<ui::GameApp> app;
};

}  // namespace testing_support
