/*
 * Moves the hunger and fun meters: clicks raise them for money, Timer4's ticks lower them, and a
 * meter exactly at the death mark ends the program.
 */
#include "game/hunger_and_fun.h"

#include "engine/numbers.h"

namespace game {

using engine::AddToNumber;
using engine::MessageStyle;
using engine::NumberOrZero;

namespace {

// Death is an exact meeting with this value; a meter that jumps past it lives on.
constexpr double DeathMark = -20;

bool atDeathMark(const std::string& meter) { return NumberOrZero(meter) == DeathMark; }

}  // namespace

HungerAndFun::HungerAndFun(Game& game) : game_(game)
{
    game.onClick(FormId::Form1, "Command2", [this] { eat(); });
    game.onClick(FormId::Form1, "Command28", [this] { haveFun(); });
    game.describeButton(2, "Поесть стоит 10$$$");
    game.describeButton(28, "Повеселиться стоит 9$$$");
    game.onTick(FormId::Form1, "Timer4", [this] { decayMood(); });
}

void HungerAndFun::eat()
{
    AddToNumber(game_.state().hunger, 7);
    game_.addMoney(-10);
}

void HungerAndFun::haveFun()
{
    AddToNumber(game_.state().fun, 5);
    game_.addMoney(-9);
}

void HungerAndFun::decayMood()
{
    GameState& s = game_.state();
    // Hunger at 20 meets -20 after 20 ticks; one meal (+7) makes it odd, so it then steps from -19
    // to -21 and lives on.
    AddToNumber(s.hunger, -2);
    AddToNumber(s.fun, -1);
    if (atDeathMark(s.hunger))
        game_.showMessage("Ты сдох!", "Suck", MessageStyle::Information);
    if (atDeathMark(s.fun))
        game_.showMessage("Ты повесился!", "Suck", MessageStyle::Information);
    // Both boxes show first, so a double death announces both before the end.
    if (atDeathMark(s.hunger) || atDeathMark(s.fun))
        game_.endProgram();
}

}  // namespace game
