#pragma once

#include "ui/form_view.h"

namespace side_windows {
class Lottery;
struct LotteryWindow;
}

namespace ui {

/// The lottery window Form2: the rule text, the guess box and the play
/// button over the lottery picture; no close box.
class LotteryWindowView : public FormView {
    Q_OBJECT
public:
    explicit LotteryWindowView(game::Game& game);
    void sync() override;

    TextBox* guessBox() const { return guess_; }

private:
    const side_windows::LotteryWindow* window();

    side_windows::Lottery& rules_;

    TextBox* guess_ = nullptr;
};

}  // namespace ui
