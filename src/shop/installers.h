#pragma once

#include <string_view>

#include "engine/form_slot.h"
#include "engine/scheduler.h"
#include "game/game.h"

namespace shop {

/// An installer window in the rules: its progress bar and its 10 ms timer,
/// which is on from the moment the window is created.
struct InstallerState {
    InstallerState(engine::Scheduler& scheduler, game::FormId form);

    int progress = 0;     ///< ProgressBar1, 0 to 100
    engine::Timer timer;  ///< Timer1
};

/// The tick of an installer window's timer: one step of its bar; at 100 the
/// timer stops, the message is shown, the bar goes back to 0 and the window
/// hides itself.
void RunInstaller(game::Game& game, engine::FormSlot<InstallerState>& window, std::string_view message);

/// The three installer windows: Form3 for "Dr.Web", Form4 for "AVP 100" and
/// Form6 for every system. They only show progress; they have no close box.
class Installers : public game::Subsystem {
public:
    explicit Installers(game::Game& game);

    /// Shows the installer window (creating it the first time) and switches
    /// its timer on; a run already going on goes on from where it stands.
    void start(game::FormId form);

    engine::FormSlot<InstallerState>& window(game::FormId form);

private:
    engine::FormSlot<InstallerState> drWeb_;
    engine::FormSlot<InstallerState> avp_;
    engine::FormSlot<InstallerState> windows_;
};

}  // namespace shop
