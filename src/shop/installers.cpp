/*
 * Runs the three installer windows. Each is a FormSlot whose state is built on first use with its
 * 10 ms timer already on. Each tick of a window's Timer1 moves its progress on by one. At 100 the
 * timer is switched off, the finished message is shown and the window is hidden. start shows a
 * window and switches its timer back on, and window maps a form id to its slot.
 */
#include "shop/installers.h"

#include <stdexcept>

namespace shop {

using game::FormId;
using game::toInt;

InstallerState::InstallerState(engine::Scheduler& scheduler, FormId form)
    : timer(scheduler, toInt(form), "Timer1", 10, true)
{
}

void RunInstaller(game::Game& game, engine::FormSlot<InstallerState>& window, std::string_view message)
{
    InstallerState& installer = *window.get();
    // Starting from 0, a run takes 100 ticks of the 10 ms timer to finish.
    ++installer.progress;
    if (installer.progress == 100) {
        installer.timer.setEnabled(false);
        game.showMessage(std::string(message), "Cool", engine::MessageStyle::Information);
        installer.progress = 0;
    }
    // Progress is back at 0 only on the tick that finished, so that is the only tick that hides
    // the window.
    if (installer.progress == 0)
        window.hide();
}

namespace {

engine::FormSlot<InstallerState>::Factory Design(game::Game& game, FormId form)
{
    // game is captured by reference and form by value, so the factory can build the state whenever
    // the slot first needs it.
    return [&game, form] { return std::make_unique<InstallerState>(game.scheduler(), form); };
}

}  // namespace

Installers::Installers(game::Game& game)
    : drWeb_(toInt(FormId::Form3), Design(game, FormId::Form3)),
      avp_(toInt(FormId::Form4), Design(game, FormId::Form4)),
      windows_(toInt(FormId::Form6), Design(game, FormId::Form6))
{
    // Each slot is paired with its finished message; each handler keeps a pointer to a member slot
    // of this Installers.
    const std::pair<engine::FormSlot<InstallerState>*, const char*> finished[] = {
        {&drWeb_, "Вы установили Dr.Web!"},
        {&avp_, "Вы установили AVP 100!"},
        {&windows_, "Вы установили Windows!"},
    };
    for (const auto& entry : finished) {
        engine::FormSlot<InstallerState>* slot = entry.first;
        const char* message = entry.second;
        game.registerForm(*slot);
        // The tick is registered under the slot's own form id, cast back to FormId.
        game.onTick(static_cast<FormId>(slot->id()), "Timer1",
                    [&game, slot, message] { RunInstaller(game, *slot, message); });
    }
}

void Installers::start(FormId form)
{
    window(form).show().timer.setEnabled(true);
}

engine::FormSlot<InstallerState>& Installers::window(FormId form)
{
    switch (form) {
    case FormId::Form3:
        return drWeb_;
    case FormId::Form4:
        return avp_;
    case FormId::Form6:
        return windows_;
    default:
        // Any form other than the three installer forms throws std::logic_error.
        throw std::logic_error("not an installer window");
    }
}

}  // namespace shop
