#pragma once

#include <QMainWindow>
#include <array>
#include <string>

#include "game/game.h"
#include "ui/form_view.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace ui {

/// The main window Form1: every field of the game state in its control, the
/// buttons, the description box, the study bar and the menu bar.
class MainWindowView : public QMainWindow, public View {
    Q_OBJECT
public:
    explicit MainWindowView(game::Game& game);
    QWidget* widget() override { return this; }
    void sync() override;

    QLabel* label(int n) const { return labels_.at(n); }
    QPushButton* button(int n) const { return buttons_.at(n); }
    QPlainTextEdit* descriptionBox() const { return description_; }
    QProgressBar* studyBar() const { return studyBar_; }
    /// The widget that stands for the window's own surface.
    QWidget* surface() const { return centralWidget(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void showDescription(const std::string& text);

    game::Game& game_;
    Controls controls_;
    std::array<QLabel*, game::GameState::LabelCount + 1> labels_{};
    std::array<std::string, game::GameState::LabelCount + 1> shownLabels_{};
    std::array<QPushButton*, game::GameState::ButtonCount + 1> buttons_{};
    QPlainTextEdit* description_ = nullptr;
    std::string shownDescription_;
    bool syncingDescription_ = false;
    QProgressBar* studyBar_ = nullptr;
};

}  // namespace ui
