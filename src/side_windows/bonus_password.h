#pragma once

#include <string>

#include "engine/form_slot.h"
#include "game/game.h"

namespace side_windows {

/// The password window's own values.
struct PasswordWindow {
    /// The entry box Text1.
    std::string entry = "Ну давай!";
};

/// The bonus password window Form5, opened from the main window's menu: the
/// password of the game's setting pays 1000 dollars, every time. Its close
/// box destroys it.
class BonusPassword : public game::Subsystem {
public:
    explicit BonusPassword(game::Game& game);

    engine::FormSlot<PasswordWindow>& window() { return window_; }

    /// The menu item "Пароль": shows the window, creating it if need be.
    void openPasswordWindow();
    /// The button "Посмотрим": compares the entry with the setting exactly,
    /// pays or refuses, and hides the window with the entry kept.
    void redeemBonusPassword();

private:
    game::Game& game_;
    engine::FormSlot<PasswordWindow> window_;
};

}  // namespace side_windows
