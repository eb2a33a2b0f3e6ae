/*
 * Parses the text with ParseNumber. On failure it shows a critical box and returns the empty
 * result.
 */
#include "side_windows/typed_amount.h"

#include "engine/numbers.h"

namespace side_windows {

std::optional<double> ReadTypedAmount(game::Game& game, const std::string& text)
{
    std::optional<double> amount = engine::ParseNumber(text);
    if (!amount)
        game.showMessage("Сумма должна быть числом", "Suck", engine::MessageStyle::Critical);
    return amount;
}

}  // namespace side_windows
