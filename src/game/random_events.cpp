/*
 * Three Form1 timers drive events that come from outside the player's actions. A random draw may
 * invite the player to the lottery or take a tax. A virus draw only strikes a computer that is
 * exposed to it, and a bankruptcy check ends the program. Each handler reads the state through the
 * game on every tick, so what other subsystems change takes effect on the next tick.
 */
#include "game/random_events.h"

#include "engine/numbers.h"

namespace game {

using engine::FormatNumber;
using engine::MessageStyle;
using engine::NumberOrZero;

namespace {

// A part counts as absent only when its field text equals NoneMark exactly.
bool none(const std::string& part) { return part == NoneMark; }

/// Whether the computer can catch a virus: it has a processor, RAM, a drive
/// (hard disk or CD-ROM) and a screen (monitor or video card), and no "AVP 100".
bool exposedToVirus(const GameState& s)
{
    if (none(s.processor))
        return false;
    if (none(s.hardDisk) && none(s.cdRom))
        return false;
    if (none(s.monitor) && none(s.videoCard))
        return false;
    if (none(s.ram))
        return false;
    return s.antivirus != "AVP 100";
}

}  // namespace

RandomEvents::RandomEvents(Game& game) : game_(game)
{
    game.onTick(FormId::Form1, "Timer3", [this] { rollRandomEvent(); });
    game.onTick(FormId::Form1, "Timer9", [this] { rollVirusAttack(); });
    game.onTick(FormId::Form1, "Timer8", [this] { checkBankruptcy(); });
}

void RandomEvents::rollRandomEvent()
{
    GameState& s = game_.state();
    // The draw is written into the state as text before it is tested, so both tests read it back
    // through NumberOrZero, and the state keeps the last draw.
    s.eventDraw = FormatNumber(game_.random().below(30));
    if (NumberOrZero(s.eventDraw) <= 4) {
        game_.showMessage("Попытайтесь выйграте в лотерее 10$!", "Cool", MessageStyle::RightAligned);
        game_.showForm(FormId::Form2);
    }
    // Both tests read the same draw, so at most one fires per tick: a draw of 3 gives only the
    // lottery, and 29 gives only the tax.
    if (NumberOrZero(s.eventDraw) > 28) {
        game_.showMessage("Налоговая инспекция сняла у вас со счёта 7$", "Sucks", MessageStyle::RightAligned);
        game_.addMoney(-7);
    }
}

void RandomEvents::rollVirusAttack()
{
    if (!exposedToVirus(game_.state()))
        return;
    // Even on an exposed computer, a tick costs money only when this draw equals 2.
    if (game_.random().below(5) != 2)
        return;
    game_.addMoney(-15);
    game_.showMessage("Ваш комп заразил вирус - 15$", "suck", MessageStyle::Critical);
}

void RandomEvents::checkBankruptcy()
{
    // Money of exactly -100 keeps the game going; -101 ends it.
    if (NumberOrZero(game_.state().money) < -100) {
        game_.showMessage("Вы проиграли", "Loose", MessageStyle::Critical);
        game_.endProgram();
    }
}

}  // namespace game
