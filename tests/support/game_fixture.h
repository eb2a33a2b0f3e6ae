#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/game.h"
#include "rules/install_rules.h"
#include "support/fake_platform.h"

namespace testing_support {

/// A game under virtual time with a recording platform, started with
/// "Начать игру".
class GameTest : public ::testing::Test {
protected:
    GameTest() : game(platform) { click(game::FormId::Form15, "Command1"); }

    game::GameState& state() { return game.state(); }

    void click(game::FormId form, const std::string& control)
    {
        game.dispatch({game::EventKind::Click, form, control});
    }
    void click(const std::string& control) { click(game::FormId::Form1, control); }
    void hover(const std::string& control) { game.dispatch({game::EventKind::MouseMove, game::FormId::Form1, control}); }
    void type(game::FormId form, const std::string& control, const std::string& text)
    {
        game.dispatch({game::EventKind::TextEdited, form, control, text});
    }
    void closeBox(game::FormId form) { game.dispatch({game::EventKind::CloseBox, form, ""}); }
    void advance(engine::Millis ms) { game.advanceBy(ms); }
    /// Switches off the lottery invitations and taxes, for tests that count
    /// the boxes or the money of something else.
    void quietRandomEvents() { state().eventTimer.setEnabled(false); }

    FakePlatform platform;
    rules::WholeGame game;
};

}  // namespace testing_support
