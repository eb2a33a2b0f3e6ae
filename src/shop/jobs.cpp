/*
 * Defines the four jobs and wires each one to Form1. A click on the job's button tries to hire, a
 * description is attached to that button, and each tick of its pay timer adds its pay. Hiring
 * checks the entry level and the requirements for jobs whose entry level is above 0, then runs the
 * job's hire steps in their listed order. The steps switch pay timers and buttons in the shared
 * state. LowerTimersOff relies on the order of Jobs.
 */
#include "shop/jobs.h"

#include "engine/numbers.h"
#include "shop/names.h"
#include "shop/requirements.h"

namespace shop {

using game::FormId;
using game::GameState;
using enum HireStep;

const std::array<Job, 4> Jobs = {{
    {1, "Щегол", 0, "1$ в два часа", 1, 1, {PayTimerOn, ButtonOff, PayText, JobTitle}, "Требований нет"},
    {3, "Хакер", 2, "5$ в два часа", 10, 5, {JobTitle, PayText, LowerTimersOff, PayTimerOn, ButtonOff},
     "Требования: знание англ.языка,программирование 2 из 4,графика 2 из 4 и дом.комп : Windows 95,винт,"
     "процессор 133mhz,монитор цветной,видео карта,звук.карта,ram 16mb,CD-ROM.Зарплата 5$"},
    {32, "Юзер", 3, "10$ в два часа", 11, 10, {PayText, JobTitle, ButtonOff, LowerTimersOff, PayTimerOn},
     "Требования:знание англ.языка,программирование 3 из 4,графика 3 из 4,дом.комп:винт,процессор 133mhz,"
     "монитор цветной,видео карта,звук.карта,ram 16mb,модем,CD-ROM,Windows 98.Зарплата 10$"},
    {33, "Супер Хакер", 4, "30$ в два часа", 12, 30,
     {PayText, JobTitle, ButtonOff, LowerTimersOff, PayTimerOn, ShowSurprise}, "Требования самые максимальные!"},
}};

namespace {

/// The entry test of the upper jobs: English learned and both skills at the
/// job's level.
bool Admitted(const GameState& state, int level)
{
    // Any englishLearned value other than No passes. Missing or non-numeric levels read as 0: at
    // level 3, a programming level of "2" fails.
    return state.englishLearned != No && engine::NumberOrZero(state.programmingLevel) >= level &&
           engine::NumberOrZero(state.graphicsLevel) >= level;
}

void Hire(game::Game& game, const Job& job)
{
    GameState& state = game.state();
    // Steps run in the order each job lists them, so the same effects can happen in a different
    // order from one job to another.
    for (HireStep step : job.hire) {
        switch (step) {
        case PayTimerOn:
            state.timer(job.payTimer).setEnabled(true);
            break;
        case ButtonOff:
            state.button(job.command).enabled = false;
            break;
        case PayText:
            state.payText = job.payText;
            break;
        case JobTitle:
            state.jobTitle = job.title;
            break;
        case LowerTimersOff:
            // Walks Jobs from the start and stops at this job, so only the jobs listed before it
            // lose their pay timers.
            for (const Job& lower : Jobs) {
                // Jobs are matched by address; for a Job that is not an element of Jobs, the walk
                // switches off every job's pay timer.
                if (&lower == &job)
                    break;
                state.timer(lower.payTimer).setEnabled(false);
            }
            break;
        case ShowSurprise:
            game.showForm(FormId::Form8);
            break;
        }
    }
}

}  // namespace

void TakeJob(game::Game& game, const Job& job)
{
    // A job with entry level 0 is hired without any test.
    if (job.entryLevel > 0) {
        if (!Admitted(game.state(), job.entryLevel)) {
            game.showMessage("Вы не приняты", "Suck", engine::MessageStyle::Critical);
            return;
        }
        // When CheckRequirements returns false, nothing is hired and this function shows no
        // message of its own.
        if (!CheckRequirements(game, RequirementsOf(job.command)))
            return;
    }
    Hire(game, job);
}

void PaySalary(game::Game& game, int amount) { game.addMoney(amount); }

Career::Career(game::Game& game)
{
    for (const Job& job : Jobs) {
        game.onClick(FormId::Form1, "Command" + std::to_string(job.command), [&game, &job] { TakeJob(game, job); });
        game.describeButton(job.command, std::string(job.description));
        // The pay is copied into the handler, while the click handler above keeps a reference into
        // the static Jobs array.
        game.onTick(FormId::Form1, "Timer" + std::to_string(job.payTimer),
                    [&game, pay = job.pay] { PaySalary(game, pay); });
    }
}

}  // namespace shop
