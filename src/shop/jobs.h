#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "game/game.h"

namespace shop {

/// One step of a hire, in the order each job runs them.
enum class HireStep {
    PayTimerOn,      ///< the job's own pay timer on
    ButtonOff,       ///< the job's button unusable
    PayText,         ///< `payText` names the job's pay
    JobTitle,        ///< `jobTitle` names the job
    LowerTimersOff,  ///< the pay timers of the lower jobs off
    ShowSurprise,    ///< the surprise window shown
};

/// A job of the frame "Работа": its button, title, the level of English-side
/// skills it asks for (0: no test at all), its pay and pay timer, the steps
/// of its hire and its description.
struct Job {
    int command;
    std::string_view title;
    int entryLevel;
    std::string_view payText;
    int payTimer;  ///< TimerN of the main window
    int pay;       ///< dollars per tick
    std::vector<HireStep> hire;
    std::string_view description;
};

/// The four jobs from the lowest up.
extern const std::array<Job, 4> Jobs;

/// A job button's click: the entry test ("Вы не приняты") and the job's
/// requirement tests, then the hire. Taking a job costs nothing.
void TakeJob(game::Game& game, const Job& job);

/// A pay timer's tick: adds the job's pay to the money.
void PaySalary(game::Game& game, int amount);

/// The job buttons and the four pay timers.
class Career : public game::Subsystem {
public:
    explicit Career(game::Game& game);
};

}  // namespace shop
