#include "game/main_window.h"

#include <charconv>

namespace game {
namespace {

std::unique_ptr<PlainWindow> plainWindow() { return std::make_unique<PlainWindow>(); }

/// The number of a main-window button named "CommandN", 0 for other controls.
int commandNumber(const std::string& control)
{
    constexpr std::string_view prefix = "Command";
    if (control.rfind(prefix, 0) != 0)
        return 0;
    int n = 0;
    const char* first = control.data() + prefix.size();
    const char* last = control.data() + control.size();
    auto [end, ec] = std::from_chars(first, last, n);
    return (ec == std::errc() && end == last) ? n : 0;
}

}  // namespace

MainWindow::MainWindow(Game& game)
    : game_(game),
      start_(toInt(FormId::Form15), plainWindow),
      about_(toInt(FormId::Form10), plainWindow),
      aim_(toInt(FormId::Form11), plainWindow)
{
    game.registerForm(start_);
    game.registerForm(about_);
    game.registerForm(aim_);
    start_.show();

    game.onClick(FormId::Form15, "Command1", [this] { startGame(); });

    // A hidden or unusable button of the main window takes no input.
    game.setInputFilter(FormId::Form1, [&game](const std::string& control) {
        const int n = commandNumber(control);
        if (n < 1 || n > GameState::ButtonCount)
            return true;
        const ButtonFlags& flags = game.state().button(n);
        return flags.visible && flags.enabled;
    });

    // ClearDescription: the bare main window.
    game.onMouseMove(FormId::Form1, "Form1", [&game] { game.state().descriptionText.clear(); });

    // ExitGame, and the main window's close box, which does the same.
    game.onClick(FormId::Form1, "mnuItemExit", [&game] { game.endProgram(); });
    game.onClose(FormId::Form1, [&game] { game.endProgram(); });

    game.onClick(FormId::Form1, "mnuaboutprog", [this] { about_.show(); });
    game.onClick(FormId::Form1, "Mnugame", [this] { aim_.show(); });
    game.onClose(FormId::Form10, [this] { about_.unload(); });
    game.onClose(FormId::Form11, [this] { aim_.unload(); });
}

void MainWindow::startGame()
{
    game_.mainForm().show();
    start_.hide();
    start_.setUsable(false);
}

}  // namespace game
