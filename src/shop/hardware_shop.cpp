/*
 * Runs the hardware buttons: a hover writes the offer of the next tier into the description box,
 * and a click buys according to what that box holds. The box is the state the two handlers share,
 * so a click acts on whatever was last written there. One hover handler and one click handler are
 * registered for each entry of HardwareParts, and each keeps a reference to its entry.
 */
#include "shop/hardware_shop.h"

namespace shop {

void OfferHardwareTier(game::GameState& state, const HardwarePart& part)
{
    const std::string& held = state.*part.field;
    state.descriptionText = part.tiers[0].offer;
    // Later matches overwrite earlier ones, so the offer is that of the tier after the one held:
    // holding tier 2's owned text offers tier 3.
    for (int tier = 1; tier < 5; ++tier)
        if (held == part.tiers[tier - 1].owned)
            state.descriptionText = part.tiers[tier].offer;
}

void BuyHardwareTier(game::Game& game, const HardwarePart& part)
{
    game::GameState& state = game.state();
    std::string& field = state.*part.field;
    // The first tier's price is charged on every click, before any higher tier is looked at.
    game.addMoney(-part.tiers[0].price);
    field = part.tiers[0].owned;
    // Each test reads the box again; the offers of one part all differ, so at
    // most one of them holds.
    for (int tier = 1; tier < 4; ++tier) {
        // A match charges the tier's price on top of the first tier's, so a tier-3 purchase costs
        // tiers[0].price plus tiers[2].price.
        if (state.descriptionText == part.tiers[tier].offer) {
            field = part.tiers[tier].owned;
            game.addMoney(-part.tiers[tier].price);
        }
    }
    const TierOffer& top = part.tiers[4];
    if (state.descriptionText != top.offer)
        return;
    field = top.owned;
    game.addMoney(-top.price);
    (state.*part.button).enabled = false;
}

HardwareShop::HardwareShop(game::Game& game)
{
    for (const HardwarePart& part : HardwareParts) {
        const std::string button = "Command" + std::to_string(part.command);
        // The lambdas refer into HardwareParts, which has static storage, so the reference they
        // hold outlives the handlers.
        game.onMouseMove(game::FormId::Form1, button, [&game, &part] { OfferHardwareTier(game.state(), part); });
        game.onClick(game::FormId::Form1, button, [&game, &part] { BuyHardwareTier(game, part); });
    }
}

}  // namespace shop
