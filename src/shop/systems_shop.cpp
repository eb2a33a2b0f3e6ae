/*
 * Sells the four operating systems and the two antiviruses from main-window buttons. Each Product
 * row carries its button number, price and recorded name, the GameState field and button flag it
 * changes, and the installer window to start. The constructor picks the buy function for a row by
 * whether its field is operatingSystem. A purchase runs its requirement test first and changes
 * nothing if that test fails.
 */
#include "shop/systems_shop.h"

#include "shop/installers.h"
#include "shop/names.h"
#include "shop/requirements.h"

namespace shop {

using game::FormId;
using game::GameState;

// Only the Windows 3.11 row sets installsBeforeCharging. All four systems write operatingSystem,
// so a later purchase replaces the name that System95Test and the others read. Both antiviruses
// share the antivirus field in the same way.
constexpr std::array<Product, 6> Products = {{
    {14, 30, Windows311, &GameState::operatingSystem, &GameState::os1Button, FormId::Form6, true,
     "Windows 3.11, требования:винт,проц,монитор,видео карта,звуковая карта,ram,CD-ROM.Цена $$$30"},
    {15, 50, Windows95, &GameState::operatingSystem, &GameState::os2Button, FormId::Form6, false,
     "Windows 95, требования:винт,процессор 133mhz,монитор цветной,видео карта,звук.карта,ram 16mb,CD-ROM.Цена $$$50"},
    {16, 90, Windows98, &GameState::operatingSystem, &GameState::os3Button, FormId::Form6, false,
     "Windows 98, требования:винт,процессор 133mhz,монитор цветной,видео карта,звук.карта,ram 16mb,модем,CD-ROM."
     "Цена $$$90"},
    {17, 140, Windows2000, &GameState::operatingSystem, &GameState::os4Button, FormId::Form6, false,
     "Windows 2000, требования:винт 50gb,pentium III,монитор ж/к,видео карта 32mb,звук.карта 126hz,ram 126mb,"
     "модем 56kb,CD-ROM 56x.Цена $$$140"},
    {26, 30, "Dr.Web", &GameState::antivirus, &GameState::antivirus1Button, FormId::Form3, false,
     "Неплохой антивирус 30$,комп:Windows 3.11,прцессор,монитор,винт,CD-ROM,RAM,видео."},
    {27, 90, "AVP 100", &GameState::antivirus, &GameState::antivirus2Button, FormId::Form4, false,
     "Супер антивирус 90$,комп:Windows 3.11,прцессор,монитор,винт,CD-ROM,RAM,видео."},
}};

void BuyOperatingSystem(game::Game& game, const Product& system)
{
    if (!CheckRequirements(game, RequirementsOf(system.command)))
        return;
    Installers& installers = game.subsystem<Installers>();
    GameState& state = game.state();
    // The two mirrored branches make exactly one start call, placed before or after the charge by
    // the row's flag.
    if (system.installsBeforeCharging)
        installers.start(system.installer);
    game.addMoney(-system.price);
    if (!system.installsBeforeCharging)
        installers.start(system.installer);
    (state.*system.button).enabled = false;
    state.*system.field = system.name;
}

void BuyAntivirus(game::Game& game, const Product& antivirus)
{
    if (!CheckRequirements(game, RequirementsOf(antivirus.command)))
        return;
    GameState& state = game.state();
    game.addMoney(-antivirus.price);
    (state.*antivirus.button).enabled = false;
    state.*antivirus.field = antivirus.name;
    game.subsystem<Installers>().start(antivirus.installer);
}

SystemsShop::SystemsShop(game::Game& game)
{
    for (const Product& product : Products) {
        // Decided once per row at registration. The lambda captures the row by reference into the
        // static array.
        const bool system = product.field == &GameState::operatingSystem;
        game.onClick(FormId::Form1, "Command" + std::to_string(product.command), [&game, &product, system] {
            if (system)
                BuyOperatingSystem(game, product);
            else
                BuyAntivirus(game, product);
        });
        game.describeButton(product.command, std::string(product.description));
    }
}

}  // namespace shop
