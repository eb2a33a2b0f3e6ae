#pragma once

#include "ui/form_view.h"

namespace side_windows {
class Download;
}

namespace ui {

/// The download window Form13: two machines, the packet that jumps between
/// them, the bar and the button "Скачать".
class DownloadWindowView : public FormView {
    Q_OBJECT
public:
    explicit DownloadWindowView(game::Game& game);
    void sync() override;

    QWidget* packet() const { return packet_; }
    QProgressBar* bar() const { return bar_; }

private:
    side_windows::Download& rules_;
    QWidget* packet_ = nullptr;
    QProgressBar* bar_ = nullptr;
};

}  // namespace ui
