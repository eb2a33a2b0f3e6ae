#pragma once

#include "engine/form_slot.h"
#include "game/game.h"

namespace game {

/// A window with no values of its own (the about and aim windows).
struct PlainWindow {};

/// The start window, the main window's menus and close box, the about and aim
/// windows and the description box's clearing.
class MainWindow : public Subsystem {
public:
    explicit MainWindow(Game& game);

    engine::FormSlot<PlainWindow>& startWindow() { return start_; }
    engine::FormSlot<PlainWindow>& aboutWindow() { return about_; }
    engine::FormSlot<PlainWindow>& aimWindow() { return aim_; }

    void startGame();

private:
    Game& game_;
    engine::FormSlot<PlainWindow> start_;
    engine::FormSlot<PlainWindow> about_;
    engine::FormSlot<PlainWindow> aim_;
};

}  // namespace game
