#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/game_state.h"

namespace shop {

/// One tier of a hardware part: the text the part's field holds once the tier
/// is bought (a HardwareTier, "У вас ..."), the offer that the hover writes
/// and the click looks for (a HardwareOffer, "Купить ..."), and its price.
struct TierOffer {
    std::string_view owned;
    std::string_view offer;
    int price;
};

/// A part of the computer: its button in the frame "Комп", the field that
/// holds its tier, and its five tiers from the cheapest up.
struct HardwarePart {
    int command;
    std::string game::GameState::*field;
    game::ButtonFlags game::GameState::*button;
    std::array<TierOffer, 5> tiers;

    /// The owned text of tier 1 to 5.
    std::string_view owned(int tier) const { return tiers.at(tier - 1).owned; }
};

/// The parts, in the order of their buttons.
enum class Part { Processor, HardDisk, Printer, Scanner, Modem, Monitor, CdRom, Ram, SoundCard, VideoCard };

/// The ten parts of the shop with their fifty tiers.
extern const std::array<HardwarePart, 10> HardwareParts;

inline const HardwarePart& Hardware(Part part) { return HardwareParts[static_cast<int>(part)]; }

}  // namespace shop
