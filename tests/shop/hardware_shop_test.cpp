/*
 * Exercises the hardware shop's buttons through ShopTest: hovering writes a part's next offer into
 * the description box, and clicking buys a tier and charges its price. The tests walk each part's
 * tier road from the shared table, and check what a click buys when the box holds some other text.
 * They also check that money may go negative and that owned texts shared by two parts are told
 * apart by their field.
 */
#include <gtest/gtest.h>

#include "shop/hardware_table.h"
#include "shop/shop_fixture.h"

using game::GameState;
using shop::Hardware;
using shop::HardwareParts;
using shop::Part;
using testing_support::ShopTest;

namespace {

class HardwareShopTest : public ShopTest {
protected:
    // Hovering first makes the click buy the tier that the hover offered.
    void hoverAndClick(const std::string& button)
    {
        hover(button);
        click(button);
    }
};

}  // namespace

TEST_F(HardwareShopTest, RamBoughtTierByTierAlongTheRoad)
{
    struct Step {
        const char* offer;
        const char* money;
        const char* ram;
    };
    // From 200, each price is taken in turn: 200-10=190, -20=160, -25=125, -45=70, -55=5.
    const Step road[] = {
        {"Купить 8mb, 10$", "190", "У вас 8mb"},    {"Купить 16mb, 20$", "160", "У вас 16mb"},
        {"Купить 32mb, 25$", "125", "У вас 32mb"},  {"Купить 64mb, 45$", "70", "У вас 64mb"},
        {"Купить 126mb, 55$", "5", "У вас 126mb"},
    };
    for (const Step& step : road) {
        hover("Command11");
        EXPECT_EQ(state().descriptionText, step.offer);
        click("Command11");
        EXPECT_EQ(state().money, step.money);
        EXPECT_EQ(state().ram, step.ram);
        EXPECT_EQ(state().descriptionText, step.offer);  // the click leaves the box
    }
    // After the top tier the button stays visible but can no longer be used.
    EXPECT_FALSE(state().ramButton.enabled);
    EXPECT_TRUE(state().ramButton.visible);
}

TEST_F(HardwareShopTest, FiveHoveredClicksBuyEachPartToTheTopForItsPrice)
{
    const std::pair<Part, int> costs[] = {
        {Part::Processor, 345}, {Part::HardDisk, 395}, {Part::Printer, 240}, {Part::Scanner, 240},
        {Part::Modem, 170},     {Part::Monitor, 330},  {Part::CdRom, 205},   {Part::Ram, 195},
        {Part::SoundCard, 130}, {Part::VideoCard, 190},
    };
    // p.field and p.button are pointers to GameState members. The five clicks walk tiers 1 to 5
    // and cost the sum of their prices.
    for (const auto& [part, cost] : costs) {
        const shop::HardwarePart& p = Hardware(part);
        const std::string button = "Command" + std::to_string(p.command);
        const double before = money();
        for (int tier = 1; tier <= 5; ++tier) {
            hoverAndClick(button);
            EXPECT_EQ(state().*p.field, p.owned(tier)) << button;
        }
        EXPECT_EQ(before - money(), cost) << button;
        EXPECT_FALSE((state().*p.button).enabled) << button;
        EXPECT_TRUE((state().*p.button).visible) << button;

        // The top tier's button takes neither hovers nor clicks any more.
        state().descriptionText = "Описание";
        // With the button unusable, neither the hover nor the click changes the box, the part or
        // the money.
        hoverAndClick(button);
        EXPECT_EQ(state().descriptionText, "Описание");
        EXPECT_EQ(state().*p.field, p.owned(5));
        EXPECT_EQ(before - money(), cost) << button;
    }
}

TEST_F(HardwareShopTest, AClickWithoutTheOfferInTheBoxBuysTheFirstTierWhateverThePartHeld)
{
    const char* boxes[] = {"", "Описание", "Купить классический 486, цена 15$", "Купить 16mb, 20$", "Купить 1500mb, 45$"};
    for (const char* box : boxes) {
        state().processor = "У вас Pentium II";
        state().descriptionText = box;
        const double before = money();
        // Whatever the processor held, a click with any text in the box other than this button's
        // offer buys the first tier for 15. The box is left as it was.
        click("Command4");
        EXPECT_EQ(state().processor, "У вас 486") << box;
        EXPECT_EQ(before - money(), 15) << box;
        EXPECT_EQ(state().descriptionText, box);
    }
}

TEST_F(HardwareShopTest, TheSecondTierCostsBothPricesAndTheSameOfferBuysItAgain)
{
    state().processor = "У вас 486";
    hover("Command4");
    EXPECT_EQ(state().descriptionText, "Купить P133, 30$");
    // From the first tier, the P133 offer lists 30$, but money goes from 200 to 155, which is 45:
    // 15 plus 30. The same box then charges 45 again (155 to 110) and leaves the second tier.
    click("Command4");
    EXPECT_EQ(state().money, "155");
    EXPECT_EQ(state().processor, "У вас 133");
    click("Command4");  // no mouse move in between
    EXPECT_EQ(state().money, "110");
    EXPECT_EQ(state().processor, "У вас 133");
}

TEST_F(HardwareShopTest, NothingIsRefusedForMoney)
{
    state().money = "0";
    hoverAndClick("Command4");
    EXPECT_EQ(state().money, "-15");
    EXPECT_TRUE(platform.messages.empty());

    state().money = "-90";
    state().descriptionText = "Купить Pentium III, 150$";
    // No purchase is refused for lack of money: 0 - 15 = -15, and from -90 the top processor costs
    // 165, ending at -255, with no box shown.
    click("Command4");
    EXPECT_EQ(state().money, "-255");
    EXPECT_EQ(state().processor, "У вас Pentium III");
    EXPECT_FALSE(game.ended());  // the click completes; bankruptcy is judged after it
}

TEST_F(HardwareShopTest, SharedOwnedTextsAreToldApartByTheirField)
{
    struct Case {
        std::string GameState::*field;
        const char* held;
        const char* button;
        const char* offer;
    };
    const Case cases[] = {
        {&GameState::scanner, "У вас лазерный", "Command7", "Купить со слайд адаптером, 55$"},
        {&GameState::printer, "У вас лазерный", "Command6", "Купить универсальный, 75$"},
        {&GameState::videoCard, "У вас 8mb", "Command13", "Купить 16mb, 45$"},
        {&GameState::ram, "У вас 8mb", "Command11", "Купить 16mb, 20$"},
    };
    // Scanner and printer share an owned text, as do video card and RAM; the offer shown depends
    // on which field holds the text.
    for (const Case& c : cases) {
        state().*c.field = c.held;
        hover(c.button);
        EXPECT_EQ(state().descriptionText, c.offer) << c.button;
    }
}

TEST_F(HardwareShopTest, ATopOrForeignTextIsOfferedTheFirstTier)
{
    // Only a loaded game can put these into a field whose button is usable.
    for (const char* held : {"У вас Pentium III", "У вас 32mb", "У вас P133", "мусор"}) {
        state().processor = held;
        hover("Command4");
        // The top text, another part's text, a text not on the processor's road, and foreign words
        // are all offered and sold as the first tier. The button stays usable afterwards.
        EXPECT_EQ(state().descriptionText, "Купить классический 486, цена 15$") << held;
        const double before = money();
        click("Command4");
        EXPECT_EQ(state().processor, "У вас 486");
        EXPECT_EQ(before - money(), 15);
        EXPECT_TRUE(state().processorButton.enabled);
    }
}
