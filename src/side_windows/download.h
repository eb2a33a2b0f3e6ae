#pragma once

#include "engine/form_slot.h"
#include "engine/scheduler.h"
#include "game/game.h"

namespace side_windows {

/// The download window Form13: a bar that fills in ten seconds while a
/// packet jumps between two machines. A download changes nothing in the game.
struct DownloadWindow {
    explicit DownloadWindow(engine::Scheduler& scheduler)
        : downloadTimer(scheduler, game::toInt(game::FormId::Form13), "Time", 100, false),
          rightTimer(scheduler, game::toInt(game::FormId::Form13), "Timer2", 100, false),
          leftTimer(scheduler, game::toInt(game::FormId::Form13), "Timer3", 150, false)
    {
    }

    /// The packet's two places (left edge in twips; both at top 1080).
    static constexpr int LeftPlace = 1920;
    static constexpr int RightPlace = 4200;
    static constexpr int PacketTop = 1080;

    int progress = 0;  ///< ProgressBar1, 0 to 100
    int packetLeft = LeftPlace;

    engine::Timer downloadTimer;  ///< Time; made first, so it is served first
    engine::Timer rightTimer;     ///< Timer2: the packet to the right
    engine::Timer leftTimer;      ///< Timer3: the packet to the left
};

/// The eight program links of the Internet window's download page and the
/// download window they open.
class Download : public game::Subsystem {
public:
    explicit Download(game::Game& game);

    engine::FormSlot<DownloadWindow>& window() { return window_; }

    void startDownload();
    void advanceDownload();
    void movePacket(int place);

private:
    game::Game& game_;
    engine::FormSlot<DownloadWindow> window_;
};

}  // namespace side_windows
