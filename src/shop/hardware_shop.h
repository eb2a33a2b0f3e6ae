#pragma once

#include "game/game.h"
#include "shop/hardware_table.h"

namespace shop {

/// The hover of a part's button: writes into the description box the offer
/// of the tier above the one the part holds (the first offer when it holds
/// nothing, its top tier or a text that is none of its tiers).
void OfferHardwareTier(game::GameState& state, const HardwarePart& part);

/// The click of a part's button: takes the first tier's price and sets the
/// first tier, then buys the higher tier whose offer the description box
/// holds. Refuses nothing; the top tier makes the button unusable.
void BuyHardwareTier(game::Game& game, const HardwarePart& part);

/// The ten hardware buttons of the frame "Комп".
class HardwareShop : public game::Subsystem {
public:
    explicit HardwareShop(game::Game& game);
};

}  // namespace shop
