#pragma once

#include "game/game.h"

namespace game {

/// The hour, minutes and day of the main window, each on its own timer.
class GameClock : public Subsystem {
public:
    explicit GameClock(Game& game);

    void advanceHour();
    void advanceMinutes();
    void advanceDay();

private:
    Game& game_;
};

}  // namespace game
