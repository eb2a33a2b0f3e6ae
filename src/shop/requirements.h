#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform.h"
#include "game/game.h"

namespace shop {

/// One check of a requirement test: the field it reads, when it fails, and
/// the box it shows then.
struct RequirementCheck {
    enum class Fails {
        OnAnyOf,       ///< the text field equals one of texts
        UnlessEquals,  ///< the text field differs from texts[0]
        WhileUsable,   ///< the button is usable
    };

    Fails fails = Fails::OnAnyOf;
    std::string game::GameState::*field = nullptr;        ///< for OnAnyOf, UnlessEquals
    game::ButtonFlags game::GameState::*button = nullptr;  ///< for WhileUsable
    std::vector<std::string_view> texts;
    engine::Message message;

    bool failsOn(const game::GameState& state) const;
};

/// An ordered list of checks.
using RequirementTest = std::vector<RequirementCheck>;

/// The message texts of the home computer tests: the usual ones, or the
/// short ones of the job "Юзер".
enum class Wording { Usual, Short };

/// The six main parts owned, at any tier.
RequirementTest BasicComputerTest();
/// The same six checks, all answering "Купи комп".
RequirementTest ComputerOwnedTest();
/// A home computer: processor, monitor and RAM above their first tier, hard
/// disk, sound and video cards and CD-ROM owned.
RequirementTest HomeComputerTest();
/// A home computer with a modem.
RequirementTest HomeComputerWithModemTest(Wording wording = Wording::Usual);
/// Every part but printer and scanner at its top tier.
RequirementTest TopComputerTest();
RequirementTest PrinterScannerTest();
/// English learned, as the English button tells it (no longer usable).
RequirementTest EnglishTest();
RequirementTest SystemTest();
RequirementTest System95Test();
RequirementTest System98Test();
RequirementTest System2000Test();

/// The checks that the operation of main-window button CommandN runs before
/// it changes anything (empty for a button that runs none).
const RequirementTest& RequirementsOf(int command);

/// Runs the checks in order. The first that fails shows its box and the
/// result is false; when all pass nothing is shown and the result is true.
bool CheckRequirements(game::Game& game, const RequirementTest& checks);

}  // namespace shop
