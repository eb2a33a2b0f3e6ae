/*
 * Handles the bonus password window Form5, which a main menu item opens. The window compares the
 * typed entry with the platform's bonus password setting and pays 1000 on a match.
 */
#include "side_windows/bonus_password.h"

namespace side_windows {

using engine::MessageStyle;
using game::FormId;

BonusPassword::BonusPassword(game::Game& game)
    : game_(game), window_(game::toInt(FormId::Form5), [] { return std::make_unique<PasswordWindow>(); })
{
    game.registerForm(window_);
    game.onClick(FormId::Form1, "mnukode", [this] { openPasswordWindow(); });
    // Each edit overwrites the stored entry, so the comparison sees the box's current text.
    game.onTextEdited(FormId::Form5, "Text1", [this](const std::string& text) { window_.get()->entry = text; });
    game.onClick(FormId::Form5, "Command1", [this] { redeemBonusPassword(); });
    game.onClose(FormId::Form5, [this] { window_.unload(); });
}

void BonusPassword::openPasswordWindow() { window_.show(); }

void BonusPassword::redeemBonusPassword()
{
    // The setting is read for the comparison only and kept nowhere.
    if (window_.get()->entry == game_.platform().bonusPassword()) {
        game_.addMoney(1000);
        game_.showMessage("Мои поздравления!!!", "Cooool", MessageStyle::Information);
    } else {
        game_.showMessage("Не верно!Ха!", "Suck", MessageStyle::Critical);
    }
    // The window is hidden after either outcome; closing it instead unloads its slot.
    window_.hide();
}

}  // namespace side_windows
