#pragma once

#include "game/game.h"

namespace game {

/// The hunger and fun meters: a meal and an amusement raise them for money,
/// the mood timer lowers them, and a meter that stands at exactly -20 after a
/// tick ends the game.
class HungerAndFun : public Subsystem {
public:
    explicit HungerAndFun(Game& game);

    /// "Поесть": hunger +7 for 10 dollars, affordable or not.
    void eat();
    /// "Повеселиться": fun +5 for 9 dollars, affordable or not.
    void haveFun();
    /// The mood timer's tick: hunger -2, fun -1, then the death boxes.
    void decayMood();

private:
    Game& game_;
};

}  // namespace game
