#pragma once

#include "ui/form_view.h"

namespace ui {

/// The maker's contact address, shown in the start and about windows.
inline constexpr const char* MakerEmail = "kvorrel.author@example.com";
inline constexpr const char* MakerSite = "http://www.example.com/kvorrel";

/// The start window Form15: a note and the button "Начать игру".
class StartWindowView : public FormView {
    Q_OBJECT
public:
    explicit StartWindowView(game::Game& game);
    void sync() override {}
};

/// The about window Form10.
class AboutWindowView : public FormView {
    Q_OBJECT
public:
    explicit AboutWindowView(game::Game& game);
    void sync() override {}
};

/// The aim window Form11.
class AimWindowView : public FormView {
    Q_OBJECT
public:
    explicit AimWindowView(game::Game& game);
    void sync() override {}
};

}  // namespace ui
