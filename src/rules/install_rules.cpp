/*
 * Builds the complete game by adding each subsystem to a game::Game from one fixed list. Each
 * subsystem's constructor registers its own handlers with the game it is given. WholeGame runs
 * that list from its constructor, so every handler is in place as soon as a WholeGame exists.
 */
#include "rules/install_rules.h"

#include "game/game_clock.h"
#include "game/hunger_and_fun.h"
#include "game/main_window.h"
#include "game/random_events.h"
#include "saved_games/save_load.h"
#include "shop/hardware_shop.h"
#include "shop/installers.h"
#include "shop/jobs.h"
#include "shop/study.h"
#include "shop/systems_shop.h"
#include "side_windows/bank_window.h"
#include "side_windows/bonus_password.h"
#include "side_windows/casino_window.h"
#include "side_windows/download.h"
#include "side_windows/internet.h"
#include "side_windows/lottery.h"
#include "side_windows/surprise_window.h"

namespace rules {
namespace {

// Leaving a subsystem off this list means none of its handlers is registered, and its buttons and
// timers do nothing.
void InstallRules(game::Game& game)
{
    game.addSubsystem<game::MainWindow>();
    game.addSubsystem<game::GameClock>();
    game.addSubsystem<game::HungerAndFun>();
    game.addSubsystem<game::RandomEvents>();
    game.addSubsystem<side_windows::Lottery>();
    game.addSubsystem<side_windows::BonusPassword>();
    game.addSubsystem<side_windows::SurpriseWindow>();
    game.addSubsystem<shop::HardwareShop>();
    game.addSubsystem<side_windows::CasinoWindow>();
    game.addSubsystem<side_windows::BankWindow>();
    game.addSubsystem<shop::Installers>();
    game.addSubsystem<shop::SystemsShop>();
    game.addSubsystem<shop::Study>();
    game.addSubsystem<side_windows::Internet>();
    game.addSubsystem<side_windows::Download>();
    game.addSubsystem<shop::Career>();
    game.addSubsystem<saved_games::ModSaveLoad>();
}

}  // namespace

// The game::Game base is fully built before this constructor's body runs, so each subsystem can
// register against it.
WholeGame::WholeGame(engine::Platform& platform) : game::Game(platform) { InstallRules(*this); }

}  // namespace rules
