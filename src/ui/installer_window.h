#pragma once

#include "shop/installers.h"
#include "ui/form_view.h"

class QProgressBar;

namespace ui {

/// An installer window (Form3, Form4 or Form6): "Установка", a line that
/// names what is installed and a progress bar. It has no close box.
class InstallerWindowView : public FormView {
    Q_OBJECT
public:
    InstallerWindowView(game::Game& game, game::FormId form);
    void sync() override;

    QProgressBar* bar() const { return bar_; }

private:
    const shop::InstallerState* installer();

    shop::Installers& rules_;

    QProgressBar* bar_ = nullptr;
};

}  // namespace ui
