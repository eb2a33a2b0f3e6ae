#pragma once

#include <string>

#include "side_windows/casino_window.h"
#include "ui/form_view.h"

class QLabel;

namespace ui {

/// The casino window Form7: the two dice, their headings, "Кинуть кость " and
/// "Выход" over the casino's picture.
class CasinoWindowView : public FormView {
    Q_OBJECT
public:
    explicit CasinoWindowView(game::Game& game);
    void sync() override;

private:
    side_windows::CasinoWindow& rules_;
    QLabel* playerDie_ = nullptr;
    QLabel* computerDie_ = nullptr;
    std::string shownPlayerDie_;
    std::string shownComputerDie_;
};

}  // namespace ui
