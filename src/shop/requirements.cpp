/*
 * Builds and runs the requirement tests that course, shop and job buttons apply before they change
 * any state. Each RequirementCheck reads one GameState field through a member pointer and fails by
 * one of three rules, and a RequirementTest is an ordered vector of them. Small named tests are
 * combined by Join, which concatenates, and InsertedAfter, which splices. RequirementsOf maps a
 * button number to its combined test, built once. CheckRequirements walks a test in order and
 * shows only the first failing check's message, so the order in the map decides which box the
 * player sees.
 */
#include "shop/requirements.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "shop/hardware_table.h"
#include "shop/names.h"

namespace shop {

using engine::Message;
using engine::MessageStyle;
using game::GameState;
using Fails = RequirementCheck::Fails;

// OnAnyOf fails when the string field equals any listed text. UnlessEquals fails when the field
// differs from the first text, so it needs a non-empty texts. WhileUsable fails while the button's
// enabled flag is set. Each rule reads only its own member pointer; the other one stays null.
bool RequirementCheck::failsOn(const GameState& state) const
{
    switch (fails) {
    case Fails::OnAnyOf:
        return std::find(texts.begin(), texts.end(), state.*field) != texts.end();
    case Fails::UnlessEquals:
        return state.*field != texts.front();
    case Fails::WhileUsable:
        return (state.*button).enabled;
    }
    // Reached only for a value outside the three enumerators.
    return false;
}

namespace {

// The text a part or system field holds when nothing is owned; each OnAnyOf check in this file
// lists it among its failing texts.
constexpr std::string_view None = game::NoneMark;

// Message builders. The first two are titled "Suck" with information or critical style, and the
// third is untitled and plain.
Message Suck(std::string text) { return {std::move(text), "Suck", MessageStyle::Information}; }
Message SuckCritical(std::string text) { return {std::move(text), "Suck", MessageStyle::Critical}; }
Message Untitled(std::string text) { return {std::move(text), "", MessageStyle::Plain}; }

RequirementCheck FailsOn(std::string GameState::*field, std::initializer_list<std::string_view> texts, Message message)
{
    return {Fails::OnAnyOf, field, nullptr, texts, std::move(message)};
}

RequirementCheck FailsUnless(std::string GameState::*field, std::string_view text, Message message)
{
    return {Fails::UnlessEquals, field, nullptr, {text}, std::move(message)};
}

// Lowest gives the text Hardware(part).owned returns for tier 1, so the home computer checks also
// fail on that tier. Top gives tier 5, which the top computer checks demand exactly.
std::string_view Lowest(Part part) { return Hardware(part).owned(1); }
std::string_view Top(Part part) { return Hardware(part).owned(5); }

// Concatenates in argument order and keeps each test's own order, so Join({A, B}) runs all of A
// before any of B.
RequirementTest Join(std::initializer_list<RequirementTest> tests)
{
    RequirementTest joined;
    for (const RequirementTest& test : tests)
        joined.insert(joined.end(), test.begin(), test.end());
    return joined;
}

/// \a test with \a inserted laid in right after its check of \a field.
RequirementTest InsertedAfter(RequirementTest test, std::string GameState::*field, const RequirementTest& inserted)
{
    // Splices after the first check that reads field. A test without such a check throws
    // logic_error, which would surface while the static map in RequirementsOf is built. Example:
    // inserting the modem check after cdRom gives processor, hard disk, monitor, sound, video,
    // CD-ROM, modem, RAM.
    auto at = std::find_if(test.begin(), test.end(), [field](const RequirementCheck& c) { return c.field == field; });
    if (at == test.end())
        throw std::logic_error("no check of that field");
    test.insert(at + 1, inserted.begin(), inserted.end());
    return test;
}

}  // namespace

RequirementTest BasicComputerTest()
{
    return {
        FailsOn(&GameState::processor, {None}, Suck("Купи процессор!")),
        FailsOn(&GameState::hardDisk, {None}, Suck("Купи винт!")),
        FailsOn(&GameState::monitor, {None}, Suck("Купи монитор!")),
        FailsOn(&GameState::videoCard, {None}, Suck("Купи видео карту!")),
        FailsOn(&GameState::cdRom, {None}, Suck("Купи CD-ROM!")),
        FailsOn(&GameState::ram, {None}, Suck("Купи RAM!")),
    };
}

RequirementTest ComputerOwnedTest()
{
    RequirementTest test = BasicComputerTest();
    // Keeps the six checks and their order but gives each the same message, so the box no longer
    // names the missing part.
    for (RequirementCheck& check : test)
        check.message = Suck("Купи комп");
    return test;
}

RequirementTest HomeComputerTest()
{
    return {
        FailsOn(&GameState::processor, {None, Lowest(Part::Processor)}, Suck("Купи процессор")),
        FailsOn(&GameState::hardDisk, {None}, Suck("Купи винт!")),
        FailsOn(&GameState::monitor, {None, Lowest(Part::Monitor)}, Suck("Купи монитор!")),
        FailsOn(&GameState::soundCard, {None}, Suck("Купи звуковую карту")),
        FailsOn(&GameState::videoCard, {None}, Suck("Купи видео карту!")),
        FailsOn(&GameState::cdRom, {None}, Suck("Купи CD-ROM!")),
        FailsOn(&GameState::ram, {None, Lowest(Part::Ram)}, Suck("Купи RAM!")),
    };
}

RequirementTest HomeComputerWithModemTest(Wording wording)
{
    RequirementTest test =
        InsertedAfter(HomeComputerTest(), &GameState::cdRom, {FailsOn(&GameState::modem, {None}, Suck("Купи модем!"))});
    // The short texts are assigned by position, so they depend on the eight-check order built
    // above, with the modem check seventh, between CD-ROM and RAM.
    if (wording == Wording::Short) {
        static const char* const shortTexts[] = {"Купи процессор", "Купи винт", "Купи монитор", "Купи звуковую",
                                                 "Купи видео",     "Купи CD-ROM", "Купи модем",  "Купи RAM"};
        for (std::size_t i = 0; i < test.size(); ++i)
            test[i].message.text = shortTexts[i];
    }
    return test;
}

RequirementTest TopComputerTest()
{
    return {
        FailsUnless(&GameState::processor, Top(Part::Processor), Suck("Купи процессор")),
        FailsUnless(&GameState::hardDisk, Top(Part::HardDisk), Suck("Купи винт!")),
        FailsUnless(&GameState::monitor, Top(Part::Monitor), Suck("Купи монитор!")),
        FailsUnless(&GameState::soundCard, Top(Part::SoundCard), Suck("Купи звуковую карту")),
        FailsUnless(&GameState::videoCard, Top(Part::VideoCard), Suck("Купи видео карту!")),
        FailsUnless(&GameState::cdRom, Top(Part::CdRom), Suck("Купи CD-ROM!")),
        FailsUnless(&GameState::modem, Top(Part::Modem), Suck("Купи модем!")),
        FailsUnless(&GameState::ram, Top(Part::Ram), Suck("Купи RAM!")),
    };
}

RequirementTest PrinterScannerTest()
{
    return {
        FailsOn(&GameState::printer, {None}, SuckCritical("Купи принтер")),
        FailsOn(&GameState::scanner, {None}, SuckCritical("Купи сканер")),
    };
}

RequirementTest EnglishTest()
{
    // Reads no text field: LearnEnglish makes the English button unusable, so a button that is
    // still usable means English has not been learned.
    return {{Fails::WhileUsable, nullptr, &GameState::englishButton, {},
             SuckCritical("Для начала изучите английский язык!")}};
}

RequirementTest SystemTest()
{
    return {FailsOn(&GameState::operatingSystem, {None}, SuckCritical("Купи систему"))};
}

RequirementTest System95Test()
{
    return {FailsOn(&GameState::operatingSystem, {None, Windows311}, SuckCritical("Купи систему"))};
}

RequirementTest System98Test()
{
    // Fails only on none, 3.11 or 95, so any other recorded system, such as Windows 98 or 2000,
    // passes.
    return {FailsOn(&GameState::operatingSystem, {None, Windows311, Windows95}, Untitled("Купи систему"))};
}

RequirementTest System2000Test()
{
    // Unlike the other system tests, this one passes only on exactly Windows 2000.
    return {FailsUnless(&GameState::operatingSystem, Windows2000, Untitled("Купи систему"))};
}

// The map is built on the first call and kept for the program's life, so the returned references
// stay valid. Order matters: 18 checks the computer before English, while 19 checks English first.
// Command 24 places the printer and scanner checks right after the processor check.
const RequirementTest& RequirementsOf(int command)
{
    // Operation (its button's number) and the checks it runs, in order.
    static const std::map<int, RequirementTest> sequences = {
        {14, BasicComputerTest()},                                 // "Win 3.11"
        {15, HomeComputerTest()},                                  // "Windows 95"
        {16, HomeComputerWithModemTest()},                         // "Windows 98"
        {17, TopComputerTest()},                                   // "Windows 2000"
        {26, Join({ComputerOwnedTest(), SystemTest()})},           // "Dr.Web"
        {27, Join({ComputerOwnedTest(), SystemTest()})},           // " AVP 100"
        {18, Join({BasicComputerTest(), EnglishTest(), SystemTest()})},  // "Basic"
        {19, Join({EnglishTest(), BasicComputerTest(), SystemTest()})},  // "Паскаль"
        {20, Join({EnglishTest(), HomeComputerWithModemTest(), System98Test()})},  // "Visual Basic"
        {21, Join({EnglishTest(), HomeComputerWithModemTest(), System98Test()})},  // "Visual C++"
        {22, Join({EnglishTest(), BasicComputerTest(), SystemTest()})},  // "Paint"
        {23, Join({EnglishTest(), BasicComputerTest(), SystemTest()})},  // "Photoshop"
        {24, Join({EnglishTest(),                                        // "3D Studio Max II"
                   InsertedAfter(HomeComputerWithModemTest(), &GameState::processor, PrinterScannerTest()),
                   System98Test()})},
        {25, Join({EnglishTest(), TopComputerTest(), System2000Test()})},  // "3D Studio Max III"
        {3, InsertedAfter(HomeComputerTest(), &GameState::videoCard, System95Test())},  // "Хакер"
        {32, InsertedAfter(HomeComputerWithModemTest(Wording::Short), &GameState::modem, System98Test())},  // "Юзер"
        {33, Join({TopComputerTest(), System2000Test()})},  // "Супер Хакер"
    };
    // An unknown command gets this empty test, which CheckRequirements passes without showing
    // anything.
    static const RequirementTest none;
    auto it = sequences.find(command);
    return it == sequences.end() ? none : it->second;
}

bool CheckRequirements(game::Game& game, const RequirementTest& checks)
{
    // Stops at the first failure. For command 19, with no computer and English not learned, only
    // the English box appears.
    for (const RequirementCheck& check : checks) {
        if (check.failsOn(game.state())) {
            const Message& m = check.message;
            game.showMessage(m.text, m.title, m.style);
            return false;
        }
    }
    return true;
}

}  // namespace shop
