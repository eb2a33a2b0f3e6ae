#pragma once

#include "ui/form_view.h"

namespace side_windows {
class BonusPassword;
struct PasswordWindow;
}

namespace ui {

/// The bonus password window Form5: the prompt, the entry box and the button
/// "Посмотрим"; its close box destroys it.
class PasswordWindowView : public FormView {
    Q_OBJECT
public:
    explicit PasswordWindowView(game::Game& game);
    void sync() override;

    TextBox* entryBox() const { return entry_; }

private:
    const side_windows::PasswordWindow* window();

    side_windows::BonusPassword& rules_;

    TextBox* entry_ = nullptr;
};

}  // namespace ui
