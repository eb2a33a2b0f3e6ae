/*
 * Tests the requirement sequences that guard the shop's operations. CheckRequirements runs a
 * RequirementTest's checks in order against a game; at the first failing check it shows one box
 * and returns false. RequirementsTest::run makes sure exactly one box appears on failure and none
 * on success. The tests cover each named test from a fresh game, the system tests over every
 * system text, the first box each command gives a new game, the order of checks in RequirementsOf,
 * and a top computer meeting every operation.
 */
#include <gtest/gtest.h>

#include <functional>

#include "rules/install_rules.h"
#include "shop/shop_fixture.h"
#include "shop/requirements.h"
#include "support/game_fixture.h"

using engine::Message;
using engine::MessageStyle;
using game::GameState;
using shop::CheckRequirements;
using shop::RequirementsOf;
using shop::RequirementTest;
using testing_support::GameTest;

namespace {

// Boxes titled Suck in information or critical style, and an untitled plain box, as the checks
// show them.
Message Info(const char* text) { return {text, "Suck", MessageStyle::Information}; }
Message Critical(const char* text) { return {text, "Suck", MessageStyle::Critical}; }
Message Untitled(const char* text) { return {text, "", MessageStyle::Plain}; }

using testing_support::FirstTierComputer;

/// Every part at its top tier, "Windows 2000", English learned.
void TopComputer(GameState& s)
{
    // On top of the shared top computer, an unusable English button is what the English test
    // accepts. A usable button fails even with englishLearned set.
    testing_support::TopComputer(s);
    s.englishButton.enabled = false;
}

class RequirementsTest : public GameTest {
protected:
    /// Runs the checks and returns the one box shown, or none.
    std::optional<Message> run(const RequirementTest& checks)
    {
        platform.messages.clear();
        // Ties the return value to the box count: false with exactly one box, true with none.
        const bool passed = CheckRequirements(game, checks);
        EXPECT_EQ(platform.messages.size(), passed ? 0u : 1u);
        EXPECT_EQ(passed, platform.messages.empty());
        if (platform.messages.empty())
            return std::nullopt;
        return platform.messages.front();
    }
};

}  // namespace

TEST_F(RequirementsTest, EachNamedTestAnswersWithItsFirstFailingCheck)
{
    using Setup = std::function<void(GameState&)>;
    // Leaves the fresh game as it is.
    const Setup newGame = [](GameState&) {};
    struct Case {
        const char* what;
        RequirementTest test;
        Setup setup;
        std::optional<Message> box;
    };
    // A few cases probe edges. A missing RAM fails the ownership test with its one general box. A
    // RAM field holding another part's top text fails the top test. First-tier parts pass the
    // basic test but not the home test.
    const Case cases[] = {
        {"basic, new game", shop::BasicComputerTest(), newGame, Info("Купи процессор!")},
        {"owned, new game", shop::ComputerOwnedTest(), newGame, Info("Купи комп")},
        {"owned, no RAM", shop::ComputerOwnedTest(), [](GameState& s) { TopComputer(s); s.ram = "-"; }, Info("Купи комп")},
        {"home, new game", shop::HomeComputerTest(), newGame, Info("Купи процессор")},
        {"basic, first tiers", shop::BasicComputerTest(), FirstTierComputer, std::nullopt},
        {"home, first tiers", shop::HomeComputerTest(), FirstTierComputer, Info("Купи процессор")},
        {"home, no monitor", shop::HomeComputerTest(),
         [](GameState& s) { s.processor = "У вас 133"; s.hardDisk = "У вас 500mb"; }, Info("Купи монитор!")},
        {"home, black and white monitor", shop::HomeComputerTest(),
         [](GameState& s) { s.processor = "У вас 133"; s.hardDisk = "У вас 500mb"; s.monitor = "У вас ч/б"; },
         Info("Купи монитор!")},
        {"home, no sound card", shop::HomeComputerTest(), [](GameState& s) { TopComputer(s); s.soundCard = "-"; },
         Info("Купи звуковую карту")},
        {"home, first-tier RAM", shop::HomeComputerTest(), [](GameState& s) { TopComputer(s); s.ram = "У вас 8mb"; },
         Info("Купи RAM!")},
        {"modem, none", shop::HomeComputerWithModemTest(), [](GameState& s) { TopComputer(s); s.modem = "-"; },
         Info("Купи модем!")},
        {"modem short, no sound card", shop::HomeComputerWithModemTest(shop::Wording::Short),
         [](GameState& s) { TopComputer(s); s.soundCard = "-"; }, Info("Купи звуковую")},
        {"modem short, no video card", shop::HomeComputerWithModemTest(shop::Wording::Short),
         [](GameState& s) { TopComputer(s); s.videoCard = "-"; }, Info("Купи видео")},
        {"top, all at the top", shop::TopComputerTest(), TopComputer, std::nullopt},
        {"top, fourth-tier CD-ROM", shop::TopComputerTest(), [](GameState& s) { TopComputer(s); s.cdRom = "У вас 48x"; },
         Info("Купи CD-ROM!")},
        {"top, video card's top text in RAM", shop::TopComputerTest(),
         [](GameState& s) { TopComputer(s); s.ram = "У вас 32mb"; }, Info("Купи RAM!")},
        {"top, new game", shop::TopComputerTest(), newGame, Info("Купи процессор")},
        {"printer", shop::PrinterScannerTest(), newGame, Critical("Купи принтер")},
        {"scanner", shop::PrinterScannerTest(), [](GameState& s) { s.printer = "У вас ручной"; },
         Critical("Купи сканер")},
        {"English, button usable", shop::EnglishTest(), [](GameState& s) { s.englishLearned = "Да"; },
         Critical("Для начала изучите английский язык!")},
        {"English, button used", shop::EnglishTest(), [](GameState& s) { s.englishButton.enabled = false; }, std::nullopt},
    };
    // Each case builds its own platform and game so setups do not leak into one another. The local
    // platform shadows the fixture's and collects the box.
    for (const Case& c : cases) {
        testing_support::FakePlatform platform;
        rules::WholeGame fresh(platform);
        // The fresh game is started with Form15's Command1 before the setup changes it.
        fresh.dispatch({game::EventKind::Click, game::FormId::Form15, "Command1"});
        c.setup(fresh.state());
        const bool passed = CheckRequirements(fresh, c.test);
        EXPECT_EQ(passed, !c.box.has_value()) << c.what;
        ASSERT_EQ(platform.messages.size(), c.box ? 1u : 0u) << c.what;
        if (c.box) {
            EXPECT_EQ(platform.messages.front(), *c.box) << c.what;
        }
    }
}

TEST_F(RequirementsTest, SystemTestsAcceptTheirSystemsAndAnswerInTheirOwnBox)
{
    const char* systems[] = {"-", "Windows 3.11", "Windows 95", "Windows 98", "Windows 2000"};
    struct Row {
        RequirementTest test;
        int lowestAccepted;  // index into systems
        Message box;
    };
    // lowestAccepted indexes systems: SystemTest passes from index 1 on, System95Test from 2,
    // System98Test from 3 and System2000Test only at 4. The two higher tests answer with an
    // untitled plain box.
    const Row rows[] = {
        {shop::SystemTest(), 1, Critical("Купи систему")},
        {shop::System95Test(), 2, Critical("Купи систему")},
        {shop::System98Test(), 3, Untitled("Купи систему")},
        {shop::System2000Test(), 4, Untitled("Купи систему")},
    };
    for (const Row& row : rows) {
        for (int i = 0; i < 5; ++i) {
            state().operatingSystem = systems[i];
            const std::optional<Message> box = run(row.test);
            EXPECT_EQ(box, i >= row.lowestAccepted ? std::nullopt : std::optional<Message>(row.box)) << systems[i];
        }
    }
    state().operatingSystem = "Windows 2000 ";  // any other text fails the last test
    // run returns the box, so a failing check gives a non-empty optional.
    EXPECT_TRUE(run(shop::System2000Test()));
}

TEST_F(RequirementsTest, ANewGameMeetsNoOperationAndEachSaysWhyFirst)
{
    // Pairs of command number and the first box it shows in a new game. Commands 19 to 25 check
    // English before anything else.
    const std::pair<int, const char*> firstBox[] = {
        {14, "Купи процессор!"}, {15, "Купи процессор"}, {16, "Купи процессор"}, {17, "Купи процессор"},
        {26, "Купи комп"},       {27, "Купи комп"},      {18, "Купи процессор!"},
        {19, "Для начала изучите английский язык!"}, {20, "Для начала изучите английский язык!"},
        {21, "Для начала изучите английский язык!"}, {22, "Для начала изучите английский язык!"},
        {23, "Для начала изучите английский язык!"}, {24, "Для начала изучите английский язык!"},
        {25, "Для начала изучите английский язык!"}, {3, "Купи процессор"}, {32, "Купи процессор"},
        {33, "Купи процессор"},
    };
    for (const auto& [command, text] : firstBox) {
        const std::optional<Message> box = run(RequirementsOf(command));
        ASSERT_TRUE(box) << command;
        EXPECT_EQ(box->text, text) << command;
    }
    EXPECT_TRUE(RequirementsOf(1).empty());   // "Щегол"
    EXPECT_TRUE(RequirementsOf(29).empty());  // English
}

TEST_F(RequirementsTest, InsertedTestsRunWhereTheyAreLaidIn)
{
    // Which fields each sequence reads, in order; "englishButton" for the
    // English test, "system" for the operating system.
    auto fields = [](const RequirementTest& checks) {
        // Maps each check's field pointer to a name. A check whose field matches none of these is
        // taken to be the English check.
        const std::pair<std::string GameState::*, const char*> names[] = {
            {&GameState::processor, "processor"}, {&GameState::hardDisk, "hardDisk"},
            {&GameState::monitor, "monitor"},     {&GameState::soundCard, "soundCard"},
            {&GameState::videoCard, "videoCard"}, {&GameState::cdRom, "cdRom"},
            {&GameState::modem, "modem"},         {&GameState::ram, "ram"},
            {&GameState::printer, "printer"},     {&GameState::scanner, "scanner"},
            {&GameState::operatingSystem, "system"},
        };
        std::vector<std::string> out;
        for (const auto& check : checks) {
            std::string name = "englishButton";
            for (const auto& [field, n] : names)
                if (check.field == field)
                    name = n;
            out.push_back(name);
        }
        return out;
    };
    using V = std::vector<std::string>;
    // Command24 starts with English, inserts printer and scanner after the processor, and ends
    // with the system. Command3 places the system before CD-ROM and RAM; Command32 places it
    // before RAM alone.
    EXPECT_EQ(fields(RequirementsOf(24)), (V{"englishButton", "processor", "printer", "scanner", "hardDisk", "monitor",
                                            "soundCard", "videoCard", "cdRom", "modem", "ram", "system"}));
    EXPECT_EQ(fields(RequirementsOf(3)),
              (V{"processor", "hardDisk", "monitor", "soundCard", "videoCard", "system", "cdRom", "ram"}));
    EXPECT_EQ(fields(RequirementsOf(32)),
              (V{"processor", "hardDisk", "monitor", "soundCard", "videoCard", "cdRom", "modem", "system", "ram"}));
}

TEST_F(RequirementsTest, InsertedChecksKeepTheirOwnBoxes)
{
    // "3D Studio Max II": a second-tier processor and no printer.
    state().englishButton.enabled = false;
    state().processor = "У вас 133";
    // English passes because its button is unusable, and the second-tier processor passes too. The
    // inserted printer check then fails with its critical box.
    EXPECT_EQ(run(RequirementsOf(24)), Critical("Купи принтер"));

    // "Хакер": a home computer with "Windows 3.11" and no CD-ROM stops at the system.
    TopComputer(state());
    state().cdRom = "-";
    state().operatingSystem = "Windows 3.11";
    // Every part is present except the CD-ROM. The system check comes first, so its critical box
    // is shown.
    EXPECT_EQ(run(RequirementsOf(3)), Critical("Купи систему"));

    // "Юзер": short texts, the system before the RAM.
    state().operatingSystem = "Windows 95";
    state().ram = "-";
    state().cdRom = "У вас 4x";
    // The lower system fails Command32's system check with an untitled box. The next system passes
    // it, and the missing RAM then gives the short information box.
    EXPECT_EQ(run(RequirementsOf(32)), Untitled("Купи систему"));
    state().operatingSystem = "Windows 98";
    EXPECT_EQ(run(RequirementsOf(32)), Info("Купи RAM"));
}

TEST_F(RequirementsTest, ATopComputerMeetsEveryOperation)
{
    TopComputer(state());
    // Each guarded command passes with no box shown.
    for (int command : {3, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 32, 33})
        EXPECT_FALSE(run(RequirementsOf(command))) << command;
}
