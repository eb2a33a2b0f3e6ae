#include "game/game_clock.h"

#include "engine/numbers.h"

namespace game {

using engine::AddToNumber;
using engine::NumberOrZero;

GameClock::GameClock(Game& game) : game_(game)
{
    game.onTick(FormId::Form1, "Timer2", [this] { advanceHour(); });
    game.onTick(FormId::Form1, "Timer5", [this] { advanceMinutes(); });
    game.onTick(FormId::Form1, "Timer13", [this] { advanceDay(); });
}

void GameClock::advanceHour()
{
    std::string& hour = game_.state().clockHour;
    AddToNumber(hour, 1);
    if (NumberOrZero(hour) > 24)
        hour = "1";
}

void GameClock::advanceMinutes()
{
    std::string& minutes = game_.state().clockMinutes;
    AddToNumber(minutes, 20);
    if (NumberOrZero(minutes) > 60)
        minutes = "20";
}

// The day timer shares the hour timer's interval and is created after it, so
// each of its ticks sees the hour that the latest hour tick left: the day
// rises exactly once for every hour that reads 24.
void GameClock::advanceDay()
{
    GameState& s = game_.state();
    if (NumberOrZero(s.clockHour) == 24)
        AddToNumber(s.day, 1);
}

}  // namespace game
