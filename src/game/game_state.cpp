/*
 * Binds each numbered label, timer and button of the main window to a GameState member through
 * three tables. label, timer and button check the number, then apply the pointer-to-member in row
 * n - 1 to this object. The constructor builds the timers from the timer table in member order,
 * which fixes their creation order in the scheduler.
 */
#include "game/game_state.h"

#include <stdexcept>

#include "game/forms.h"

namespace game {

using GS = GameState;

// label(n) reads row n - 1, not the stored number, so rows must stay in label order; label(4)
// reads row 3, money.
const std::array<CaptionField, GameState::LabelCount> CaptionFields{{
    {1, &GS::spareText1, "spareText1"},
    {2, &GS::spareText2, "spareText2"},
    {3, &GS::processorHeading, "processorHeading"},
    {4, &GS::money, "money"},
    {5, &GS::spareText3, "spareText3"},
    {6, &GS::noticeText, "noticeText"},
    {7, &GS::eventDraw, "eventDraw"},
    {8, &GS::hunger, "hunger"},
    {9, &GS::fun, "fun"},
    {10, &GS::processor, "processor"},
    {11, &GS::hardDiskHeading, "hardDiskHeading"},
    {12, &GS::hardDisk, "hardDisk"},
    {13, &GS::monitorHeading, "monitorHeading"},
    {14, &GS::monitor, "monitor"},
    {15, &GS::soundCardHeading, "soundCardHeading"},
    {16, &GS::soundCard, "soundCard"},
    {17, &GS::videoCardHeading, "videoCardHeading"},
    {18, &GS::videoCard, "videoCard"},
    {19, &GS::printerHeading, "printerHeading"},
    {20, &GS::scannerHeading, "scannerHeading"},
    {21, &GS::modemHeading, "modemHeading"},
    {22, &GS::cdRomHeading, "cdRomHeading"},
    {23, &GS::ramHeading, "ramHeading"},
    {24, &GS::printer, "printer"},
    {25, &GS::scanner, "scanner"},
    {26, &GS::modem, "modem"},
    {27, &GS::cdRom, "cdRom"},
    {28, &GS::ram, "ram"},
    {29, &GS::operatingSystemHeading, "operatingSystemHeading"},
    {30, &GS::operatingSystem, "operatingSystem"},
    {31, &GS::spareText4, "spareText4"},
    {32, &GS::spareText5, "spareText5"},
    {33, &GS::clockHour, "clockHour"},
    {34, &GS::clockMinutes, "clockMinutes"},
    {35, &GS::clockSeparator, "clockSeparator"},
    {36, &GS::studyHeading, "studyHeading"},
    {37, &GS::englishHeading, "englishHeading"},
    {38, &GS::programmingHeading, "programmingHeading"},
    {39, &GS::graphicsHeading, "graphicsHeading"},
    {40, &GS::jobHeading, "jobHeading"},
    {41, &GS::payHeading, "payHeading"},
    {42, &GS::payText, "payText"},
    {43, &GS::jobTitle, "jobTitle"},
    {44, &GS::graphicsLevel, "graphicsLevel"},
    {45, &GS::programmingLevel, "programmingLevel"},
    {46, &GS::englishLearned, "englishLearned"},
    {47, &GS::graphicsOfWord, "graphicsOfWord"},
    {48, &GS::graphicsMaximum, "graphicsMaximum"},
    {49, &GS::programmingOfWord, "programmingOfWord"},
    {50, &GS::programmingMaximum, "programmingMaximum"},
    {51, &GS::antivirusHeading, "antivirusHeading"},
    {52, &GS::antivirus, "antivirus"},
    {53, &GS::spareText6, "spareText6"},
    {54, &GS::spareText7, "spareText7"},
    {55, &GS::day, "day"},
}};

// Intervals are virtual milliseconds, and the rows with 0 never tick. At 1500 ms Timer2, Timer5
// and Timer13 are all due and fire in that order, by creation; Timer5 at 500 ticks three times per
// hour tick.
const std::array<TimerField, GameState::TimerCount> TimerFields{{
    {1, &GS::job1PayTimer, "job1PayTimerEnabled", 3000, false},
    {2, &GS::hourTimer, "hourTimerEnabled", 1500, true},
    {3, &GS::eventTimer, "eventTimerEnabled", 10000, true},
    {4, &GS::moodTimer, "moodTimerEnabled", 10000, true},
    {5, &GS::minuteTimer, "minuteTimerEnabled", 500, true},
    {6, &GS::studyTimer, "studyTimerEnabled", 1000, false},
    {7, &GS::spareTimer1, "spareTimer1Enabled", 0, true},
    {8, &GS::bankruptcyTimer, "bankruptcyTimerEnabled", 10, true},
    {9, &GS::virusTimer, "virusTimerEnabled", 10000, true},
    {10, &GS::job2PayTimer, "job2PayTimerEnabled", 3000, false},
    {11, &GS::job3PayTimer, "job3PayTimerEnabled", 3000, false},
    {12, &GS::job4PayTimer, "job4PayTimerEnabled", 3000, false},
    {13, &GS::dayTimer, "dayTimerEnabled", 1500, true},
    {14, &GS::winCheckTimer, "winCheckTimerEnabled", 0, true},
    {15, &GS::spareTimer2, "spareTimer2Enabled", 1, false},
    {16, &GS::internetGateTimer, "internetGateTimerEnabled", 100, true},
}};

// button(n) likewise reads row n - 1: button(2) is eatButton.
const std::array<ButtonField, GameState::ButtonCount> ButtonFields{{
    {1, &GS::job1Button, "job1Button"},
    {2, &GS::eatButton, "eatButton"},
    {3, &GS::job2Button, "job2Button"},
    {4, &GS::processorButton, "processorButton"},
    {5, &GS::hardDiskButton, "hardDiskButton"},
    {6, &GS::printerButton, "printerButton"},
    {7, &GS::scannerButton, "scannerButton"},
    {8, &GS::modemButton, "modemButton"},
    {9, &GS::monitorButton, "monitorButton"},
    {10, &GS::cdRomButton, "cdRomButton"},
    {11, &GS::ramButton, "ramButton"},
    {12, &GS::soundCardButton, "soundCardButton"},
    {13, &GS::videoCardButton, "videoCardButton"},
    {14, &GS::os1Button, "os1Button"},
    {15, &GS::os2Button, "os2Button"},
    {16, &GS::os3Button, "os3Button"},
    {17, &GS::os4Button, "os4Button"},
    {18, &GS::programmingCourse1Button, "programmingCourse1Button"},
    {19, &GS::programmingCourse2Button, "programmingCourse2Button"},
    {20, &GS::programmingCourse3Button, "programmingCourse3Button"},
    {21, &GS::programmingCourse4Button, "programmingCourse4Button"},
    {22, &GS::graphicsCourse1Button, "graphicsCourse1Button"},
    {23, &GS::graphicsCourse2Button, "graphicsCourse2Button"},
    {24, &GS::graphicsCourse3Button, "graphicsCourse3Button"},
    {25, &GS::graphicsCourse4Button, "graphicsCourse4Button"},
    {26, &GS::antivirus1Button, "antivirus1Button"},
    {27, &GS::antivirus2Button, "antivirus2Button"},
    {28, &GS::amuseButton, "amuseButton"},
    {29, &GS::englishButton, "englishButton"},
    {30, &GS::casinoButton, "casinoButton"},
    {31, &GS::bankButton, "bankButton"},
    {32, &GS::job3Button, "job3Button"},
    {33, &GS::job4Button, "job4Button"},
    {34, &GS::internetButton, "internetButton"},
}};

// Built on first call, so its use does not depend on the order in which translation units
// initialise globals, unlike the three tables above.
const std::array<std::string GameState::*, 9>& NumberFields()
{
    static const std::array<std::string GameState::*, 9> fields{
        &GS::money, &GS::eventDraw, &GS::hunger, &GS::fun, &GS::clockHour,
        &GS::clockMinutes, &GS::graphicsLevel, &GS::programmingLevel, &GS::day};
    return fields;
}

namespace {

// Returns a prvalue, and guaranteed copy elision builds it directly in the member, which the
// deleted copy constructor requires. Each timer carries Form1's number and the name TimerN, the
// key that onTick handlers are matched by; n = 13 gives Timer13, 1500 ms, on at start.
engine::Timer designTimer(engine::Scheduler& scheduler, int n)
{
    const TimerField& field = TimerFields[n - 1];
    return engine::Timer(scheduler, toInt(FormId::Form1), "Timer" + std::to_string(n), field.interval, field.startsOn);
}

// Valid numbers run from 1 to count; 0 or count + 1 throws out_of_range instead of indexing the
// tables.
void checkIndex(int n, int count)
{
    if (n < 1 || n > count)
        throw std::out_of_range("no such control of the main window");
}

}  // namespace

// Members initialise in declaration order, Timer1 to Timer16, which sets each timer's creation
// order and so its place among timers due at the same instant.
GameState::GameState(engine::Scheduler& scheduler)
    : job1PayTimer(designTimer(scheduler, 1)),
      hourTimer(designTimer(scheduler, 2)),
      eventTimer(designTimer(scheduler, 3)),
      moodTimer(designTimer(scheduler, 4)),
      minuteTimer(designTimer(scheduler, 5)),
      studyTimer(designTimer(scheduler, 6)),
      spareTimer1(designTimer(scheduler, 7)),
      bankruptcyTimer(designTimer(scheduler, 8)),
      virusTimer(designTimer(scheduler, 9)),
      job2PayTimer(designTimer(scheduler, 10)),
      job3PayTimer(designTimer(scheduler, 11)),
      job4PayTimer(designTimer(scheduler, 12)),
      dayTimer(designTimer(scheduler, 13)),
      winCheckTimer(designTimer(scheduler, 14)),
      spareTimer2(designTimer(scheduler, 15)),
      internetGateTimer(designTimer(scheduler, 16))
{
}

// label(33) returns clockHour through CaptionFields[32], as a reference into this object.
std::string& GameState::label(int n)
{
    checkIndex(n, LabelCount);
    return this->*CaptionFields[n - 1].member;
}

// Forwards to the non-const overload, which only looks the member up, and hands it back as const.
const std::string& GameState::label(int n) const { return const_cast<GameState*>(this)->label(n); }

// timer(2) is hourTimer; switching it through setEnabled changes the live timer, since the table
// points at the member itself.
engine::Timer& GameState::timer(int n)
{
    checkIndex(n, TimerCount);
    return this->*TimerFields[n - 1].member;
}

const engine::Timer& GameState::timer(int n) const { return const_cast<GameState*>(this)->timer(n); }

// The main window's input filter reads these flags: clearing visible or enabled on button(28)
// stops clicks and mouse moves on Command28.
ButtonFlags& GameState::button(int n)
{
    checkIndex(n, ButtonCount);
    return this->*ButtonFields[n - 1].member;
}

const ButtonFlags& GameState::button(int n) const { return const_cast<GameState*>(this)->button(n); }

}  // namespace game
