#pragma once

#include "engine/platform.h"
#include "game/game.h"
#include "rules/install_rules.h"
#include "ui/pump.h"
#include "ui/views.h"

namespace ui {

/// The running game: the rules, one widget per window and the real-time
/// pump, wired together. The program and the interface tests both build one.
class GameApp {
public:
    explicit GameApp(engine::Platform& platform);
    ~GameApp();

    game::Game& game() { return game_; }
    Views& views() { return views_; }
    Pump& pump() { return pump_; }

private:
    rules::WholeGame game_;
    Views views_;
    Pump pump_;
};

}  // namespace ui
