#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <string>

#include "game/game.h"

#include <QPushButton>

class QGroupBox;
class QLabel;
class QProgressBar;

namespace ui {

class Picture;
class TextBox;

/// A command button whose caption wraps onto further lines when it is
/// wider than the button, as the designs expect.
class WrapButton : public QPushButton {
    Q_OBJECT
public:
    WrapButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// What the view manager needs of every window's widget.
class View {
public:
    virtual ~View() = default;
    virtual QWidget* widget() = 0;
    /// Copies the window's state in the rules to its controls, setting only
    /// what changed.
    virtual void sync() = 0;
    /// When the next tick falls due that moves the window's picture one step
    /// of an animation whose every step the player must see; -1 when none.
    virtual engine::Millis nextFrameTick() { return -1; }
};

/// A window's design: caption, place on the screen (twips; negative for
/// centred), outer size (twips), colour, close box and default font.
struct WindowDesign {
    QString caption;
    int left = -1;
    int top = -1;
    int outerWidth = 0;
    int outerHeight = 0;
    QColor background;
    bool closeBox = false;
    QFont font;
};

/// Helpers shared by the windows: controls placed in twips that forward their
/// input through the game's door.
class Controls {
public:
    Controls(game::Game& game, game::FormId form) : game_(game), form_(form) {}

    QGroupBox* frame(QWidget* parent, const QString& caption, int l, int t, int w, int h, const QColor& back = {});
    QLabel* label(QWidget* parent, const char* name, const QString& text, int l, int t, int w, int h,
                  const QColor& back = {});
    QPushButton* button(QWidget* parent, const char* name, const QString& caption, int l, int t, int w, int h);
    TextBox* textBox(QWidget* parent, const char* name, const QString& text, int l, int t, int w, int h);
    Picture* picture(QWidget* parent, const char* name, const QString& resource, int l, int t, int w, int h);
    QProgressBar* progressBar(QWidget* parent, const char* name, int l, int t, int w, int h);

    /// A label that takes clicks (a link).
    QLabel* clickableLabel(QWidget* parent, const char* name, const QString& text, int l, int t, int w, int h);

    void dispatch(game::EventKind kind, const QString& control, const QString& text = {});

    game::Game& game() { return game_; }
    game::FormId form() const { return form_; }

private:
    game::Game& game_;
    game::FormId form_;
};

/// A side window: a top-level widget with its design applied.
class FormView : public QWidget, public View {
    Q_OBJECT
public:
    FormView(game::Game& game, game::FormId form, const WindowDesign& design);
    QWidget* widget() override { return this; }

protected:
    void closeEvent(QCloseEvent* event) override;
    /// Sizes the client area to hold every control but the background pictures
    /// and places the window as designed. Call after the controls are made.
    void finishLayout();

    Controls controls_;
    WindowDesign design_;
};

/// Sizes a window's client area: the design's client size, grown so that
/// every child but those marked as background fits with a small margin.
QSize FittedClientSize(const QWidget* window, int outerWidthTwips, int outerHeightTwips, int menuHeight = 0);

/// Sets a label's or text box's text when the rules' text differs from what
/// was last shown.
void SyncText(QLabel* label, std::string& shown, const std::string& text);
void SyncText(TextBox* box, const std::string& text);

/// Shows or hides a control when the rules' flag differs from it.
void SyncShown(QWidget* widget, bool shown);

/// Marks a widget as a background picture that the window need not fit.
void MarkBackground(QWidget* widget);

/// A palette background for a widget.
void SetBackground(QWidget* widget, const QColor& colour);

}  // namespace ui
