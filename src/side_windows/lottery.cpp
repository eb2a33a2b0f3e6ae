/*
 * Keeps the typed guess in the window state. On the play button it settles one draw and then hides
 * the window.
 */
#include "side_windows/lottery.h"

#include "engine/numbers.h"

namespace side_windows {

using engine::MessageStyle;
using game::FormId;

Lottery::Lottery(game::Game& game)
    : game_(game), window_(game::toInt(FormId::Form2), [] { return std::make_unique<LotteryWindow>(); })
{
    game.registerForm(window_);
    game.onTextEdited(FormId::Form2, "Number2", [this](const std::string& text) { window_.get()->guess = text; });
    game.onClick(FormId::Form2, "Command2", [this] { drawLottery(); });
}

void Lottery::drawLottery()
{
    LotteryWindow& w = *window_.get();
    w.lastDraw = game_.random().below(3);
    // Example: a guess of "2abc" becomes "2". With a draw of 2 the two texts match and 10 dollars
    // are paid.
    w.guess = engine::FormatNumber(engine::ParseLeadingNumber(w.guess));
    const bool won = std::to_string(w.lastDraw) == w.guess;
    if (won)
        game_.showMessage("Поздравляю вас!", "Результат", MessageStyle::Information);
    else
        game_.showMessage("НЕ УГАДАЛ!", "Suck", MessageStyle::Information);
    game_.addMoney(won ? 10 : -7);
    window_.hide();
}

}  // namespace side_windows
