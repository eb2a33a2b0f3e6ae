#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/game.h"

namespace shop {

/// An operating system or antivirus for sale: its button in the frame
/// "System" or "Антивирусы", its price, the text it records, the field and
/// installer window it uses and its description.
struct Product {
    int command;
    int price;
    std::string_view name;
    std::string game::GameState::*field;
    game::ButtonFlags game::GameState::*button;
    game::FormId installer;
    bool installsBeforeCharging;
    std::string_view description;
};

/// The four systems and the two antiviruses, in the order of their buttons.
extern const std::array<Product, 6> Products;

/// The click of a system button: the requirement tests, then the price, the
/// installer, the button made unusable and the system recorded. "Win 3.11"
/// shows its installer before it charges; the others charge first.
void BuyOperatingSystem(game::Game& game, const Product& system);

/// The click of an antivirus button: the requirement tests, then the price,
/// the button made unusable, the antivirus recorded and its installer shown.
void BuyAntivirus(game::Game& game, const Product& antivirus);

/// The system and antivirus buttons of the main window.
class SystemsShop : public game::Subsystem {
public:
    explicit SystemsShop(game::Game& game);
};

}  // namespace shop
