#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/numbers.h"
#include "game/game_state.h"
#include "support/game_fixture.h"

namespace testing_support {

/// Sets the eight parts that the computer tests read, in the order processor,
/// hard disk, monitor, sound card, video card, CD-ROM, modem, RAM.
inline void SetComputer(game::GameState& s, const std::array<const char*, 8>& parts)
{
    using game::GameState;
    std::string GameState::*const fields[] = {&GameState::processor, &GameState::hardDisk, &GameState::monitor,
                                              &GameState::soundCard, &GameState::videoCard, &GameState::cdRom,
                                              &GameState::modem,     &GameState::ram};
    for (std::size_t i = 0; i < parts.size(); ++i)
        s.*fields[i] = parts[i];
}

/// Every part at its top tier and "Windows 2000".
inline void TopComputer(game::GameState& s)
{
    SetComputer(s, {"У вас Pentium III", "У вас 50gb", "У вас ж/к", "У вас 126hz", "У вас 32mb", "У вас 56x",
                    "У вас 56kb", "У вас 126mb"});
    s.printer = "У вас универсальный";
    s.scanner = "У вас универсальный";
    s.operatingSystem = "Windows 2000";
}

/// The cheapest computer: every part at its first tier, no system.
inline void FirstTierComputer(game::GameState& s)
{
    SetComputer(s, {"У вас 486", "У вас 500mb", "У вас ч/б", "У вас 8hz", "У вас 2mb", "У вас 4x", "У вас 9kb",
                    "У вас 8mb"});
}

/// A started game in which only the player's own doings move things: the
/// random events, the virus and the meters are switched off, so that long
/// stretches of virtual time show the shop's rules alone.
class ShopTest : public GameTest {
protected:
    ShopTest()
    {
        state().eventTimer.setEnabled(false);
        state().virusTimer.setEnabled(false);
        state().moodTimer.setEnabled(false);
    }

    double money() { return *engine::ParseNumber(state().money); }
};

}  // namespace testing_support
