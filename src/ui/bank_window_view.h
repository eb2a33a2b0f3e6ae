#pragma once

#include "side_windows/bank_window.h"
#include "ui/form_view.h"

namespace ui {

/// The bank window Form9: the balance (not editable), the deposit and
/// withdrawal boxes with their buttons, "Выход " and the rule text.
class BankWindowView : public FormView {
    Q_OBJECT
public:
    explicit BankWindowView(game::Game& game);
    void sync() override;

private:
    side_windows::BankWindow& rules_;
    TextBox* balance_ = nullptr;
    TextBox* deposit_ = nullptr;
    TextBox* withdrawal_ = nullptr;
};

}  // namespace ui
