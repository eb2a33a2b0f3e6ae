#include "side_windows/download.h"

#include <string>

#include "side_windows/progress_bar.h"

namespace side_windows {

using game::FormId;

Download::Download(game::Game& game)
    : game_(game),
      window_(game::toInt(FormId::Form13), [&game] { return std::make_unique<DownloadWindow>(game.scheduler()); })
{
    game.registerForm(window_);
    for (int n = 4; n <= 11; ++n)
        game.onClick(FormId::Form14, "Label" + std::to_string(n), [this] { window_.show(); });
    game.onClick(FormId::Form13, "Command1", [this] { startDownload(); });
    game.onTick(FormId::Form13, "Time", [this] { advanceDownload(); });
    game.onTick(FormId::Form13, "Timer2", [this] { movePacket(DownloadWindow::RightPlace); });
    game.onTick(FormId::Form13, "Timer3", [this] { movePacket(DownloadWindow::LeftPlace); });
}

// Timers that run already keep their countdowns: a second press neither
// restarts nor speeds the download.
void Download::startDownload()
{
    DownloadWindow& w = *window_.get();
    w.rightTimer.setEnabled(true);
    w.downloadTimer.setEnabled(true);
    w.leftTimer.setEnabled(true);
}

void Download::advanceDownload()
{
    DownloadWindow& w = *window_.get();
    if (StepBar(w.progress, w.downloadTimer)) {
        game_.showMessage("Вы скачали", "Cool", engine::MessageStyle::Information);
        window_.hide();
    }
}

// The bar reads 0 both before the first step and after the last; the
// download timer, off only once the download is over, tells them apart.
void Download::movePacket(int place)
{
    DownloadWindow& w = *window_.get();
    w.packetLeft = place;
    if (w.progress == 0 && !w.downloadTimer.enabled()) {
        w.rightTimer.setEnabled(false);
        w.leftTimer.setEnabled(false);
    }
}

}  // namespace side_windows
