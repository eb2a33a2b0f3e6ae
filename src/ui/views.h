#pragma once

#include <QPointer>
#include <functional>
#include <map>
#include <memory>

#include "game/game.h"
#include "ui/form_view.h"

namespace ui {

/// Keeps one widget per window in step with the window's life in the rules:
/// made when the rules create the window, made afresh when they create it
/// again, shown, hidden and destroyed with it.
class Views {
public:
    using Factory = std::function<View*(game::Game&)>;

    explicit Views(game::Game& game);
    ~Views();
    Views(const Views&) = delete;
    Views& operator=(const Views&) = delete;

    void add(game::FormId form, Factory factory);

    /// Brings every widget in step with the rules.
    void sync();

    /// The first tick of an animation step in a shown window (-1: none).
    engine::Millis nextFrameTick() const;

    /// The widget of a window, or null while it has none.
    View* view(game::FormId form) const;

    /// Destroys every widget (at the end of the program).
    void clear();
    /// Hides every widget at once (when the program ends).
    void hideAll();

private:
    struct Entry {
        Factory make;
        View* view = nullptr;
        QPointer<QWidget> widget;
        unsigned generation = 0;
    };
    void drop(Entry& entry);

    game::Game& game_;
    std::map<game::FormId, Entry> entries_;
};

/// Registers the widget of every window of the game.
void AddAllViews(Views& views);

}  // namespace ui
