/*
 * Runs the English lesson, the eight skill courses and the study bar they share. A course click
 * passes its requirement test, charges the price, raises its skill and starts the study timer. The
 * timer's ticks then keep every course button unusable until the progress counter reaches
 * StudyEnd; at that point the buttons are re-enabled and the counter resets. The Study constructor
 * wires the clicks, the descriptions and Form1's Timer6 tick to these functions.
 */
#include "shop/study.h"

#include "engine/numbers.h"
#include "shop/names.h"
#include "shop/requirements.h"

namespace shop {

using game::FormId;
using game::GameState;

namespace {

// Main-window button number and dollar price of the English lesson. StudyEnd is the tick count
// that completes a study.
constexpr int EnglishButton = 29;
constexpr int EnglishPrice = 60;
constexpr int StudyEnd = 100;

void SetCoursesUsable(GameState& state, bool usable)
{
    // Sets only the enabled flag. The visible flag of buttons that StartCourse hid stays false.
    for (const Course& course : Courses)
        (state.*course.button).enabled = usable;
}

}  // namespace

constexpr std::array<Course, 8> Courses = {{
    {18, &GameState::programmingLevel, 30, &GameState::programmingCourse1Button,
     "Обучение стоит 30$,комп:Windows 3.11,прцессор,монитор,винт,CD-ROM,RAM,видео."},
    {19, &GameState::programmingLevel, 25, &GameState::programmingCourse2Button,
     "Обучение стоит 25$,комп:Windows 3.11,прцессор,монитор,винт,CD-ROM,RAM,видео."},
    {20, &GameState::programmingLevel, 50, &GameState::programmingCourse3Button,
     "Обучение стоит 50$,комп:Windows 98,винт,процессор 133mhz,монитор цветной,видео карта,звук.карта,ram 16mb,модем,"
     "CD-ROM."},
    {21, &GameState::programmingLevel, 60, &GameState::programmingCourse4Button,
     "Обучение стоит 60$,комп:Windows 98,винт,процессор 133mhz,монитор цветной,видео карта,звук.карта,ram 16mb,модем,"
     "CD-ROM."},
    {22, &GameState::graphicsLevel, 15, &GameState::graphicsCourse1Button,
     "Обучение стоит 15$,комп:Windows 3.11,прцессор,монитор,винт,CD-ROM,RAM,видео."},
    {23, &GameState::graphicsLevel, 25, &GameState::graphicsCourse2Button,
     "Обучение стоит 25$,комп:Windows 3.11,прцессор,монитор,винт,CD-ROM,RAM,видео."},
    {24, &GameState::graphicsLevel, 40, &GameState::graphicsCourse3Button,
     "Обучение стоит 40$,комп:Windows 98,винт,процессор 133mhz,монитор цветной,видео карта,звук.карта,ram 16mb,модем,"
     "CD-ROM."},
    {25, &GameState::graphicsLevel, 70, &GameState::graphicsCourse4Button,
     "Обучение стоит 70$,требования самые максимальные!"},
}};

void LearnEnglish(game::Game& game)
{
    GameState& state = game.state();
    // No requirement test runs here. The price is taken unconditionally and the study timer starts
    // as it does for a course.
    game.addMoney(-EnglishPrice);
    state.englishLearned = Yes;
    state.englishButton.enabled = false;
    state.studyTimer.setEnabled(true);
}

void StartCourse(game::Game& game, const Course& course)
{
    // A failed test has already shown its box, and nothing is charged or changed.
    if (!CheckRequirements(game, RequirementsOf(course.command)))
        return;
    GameState& state = game.state();
    (state.*course.button).visible = false;
    game.addMoney(-course.price);
    state.studyTimer.setEnabled(true);
    // The skill is stored as text. Every course of a track names the same field, so each one
    // passes on that field to AddToNumber with 1.
    engine::AddToNumber(state.*course.skill, 1);
    (state.*course.button).enabled = false;
}

void AdvanceStudy(game::Game& game)
{
    GameState& state = game.state();
    // Runs on every tick, not only the first, so a course button enabled elsewhere during a study
    // is disabled again on the next tick.
    SetCoursesUsable(state, false);
    ++state.studyProgress;
    // Compares for equality, so progress must start below StudyEnd. Starting from 0, a study takes
    // 100 ticks.
    if (state.studyProgress != StudyEnd)
        return;
    state.studyTimer.setEnabled(false);
    game.showMessage("Вы изучили!", "Cool", engine::MessageStyle::Information);
    state.studyProgress = 0;
    SetCoursesUsable(state, true);
}

Study::Study(game::Game& game)
{
    game.onClick(FormId::Form1, "Command" + std::to_string(EnglishButton), [&game] { LearnEnglish(game); });
    game.describeButton(EnglishButton, "Изучение будет стоить 60$");
    for (const Course& course : Courses) {
        // Captures the course by reference into the static array, which outlives every handler.
        game.onClick(FormId::Form1, "Command" + std::to_string(course.command),
                     [&game, &course] { StartCourse(game, course); });
        game.describeButton(course.command, std::string(course.description));
    }
    game.onTick(FormId::Form1, "Timer6", [&game] { AdvanceStudy(game); });
}

}  // namespace shop
