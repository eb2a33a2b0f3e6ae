#pragma once

#include "game/game.h"

namespace game {

/// What strikes the player from outside: the lottery invitation and the tax,
/// the virus, and the end of the game when money falls below -100.
class RandomEvents : public Subsystem {
public:
    explicit RandomEvents(Game& game);

    /// The event timer's tick: one draw of 30; 0 to 4 invite to the lottery,
    /// 29 takes a tax of 7 dollars.
    void rollRandomEvent();
    /// The virus timer's tick: a computer with its main parts and without
    /// "AVP 100" loses 15 dollars on one draw in five.
    void rollVirusAttack();
    /// The bankruptcy timer's tick: money below -100 ends the game.
    void checkBankruptcy();

private:
    Game& game_;
};

}  // namespace game
