#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/game.h"

namespace shop {

/// A programming or graphics course: its button, the skill it raises, its
/// price and its description.
struct Course {
    int command;
    std::string game::GameState::*skill;
    int price;
    game::ButtonFlags game::GameState::*button;
    std::string_view description;
};

/// The four programming courses, then the four graphics courses.
extern const std::array<Course, 8> Courses;

/// The English button: takes 60, learns English, makes the button unusable
/// and starts a study. No test comes first.
void LearnEnglish(game::Game& game);

/// A course button: its requirement tests, then the button hidden, the price
/// taken, a study started, the skill raised by one and the button unusable.
void StartCourse(game::Game& game, const Course& course);

/// The study timer's tick: the course buttons stay unusable while the bar
/// advances; at 100 the study ends with "Вы изучили!", the bar empties and
/// the course buttons become usable again.
void AdvanceStudy(game::Game& game);

/// English, the eight courses and the study bar.
class Study : public game::Subsystem {
public:
    explicit Study(game::Game& game);
};

}  // namespace shop
