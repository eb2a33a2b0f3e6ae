/*
 * Keeps one widget per game window in step with that window's slot in the rules. add registers a
 * factory per window; sync then makes, rebuilds, drops, enables and shows each widget by its
 * slot's existence, generation, usable and shown flags. nextFrameTick merges the animation ticks
 * of visible widgets; clear and hideAll serve the end of the program.
 */
#include "ui/views.h"

#include "engine/form_slot.h"

namespace ui {

Views::Views(game::Game& game) : game_(game) {}

Views::~Views() { clear(); }

// A second add for the same window replaces its factory.
void Views::add(game::FormId form, Factory factory) { entries_[form].make = std::move(factory); }

// Deletion is deferred to the event loop, so a widget whose handler is running is not destroyed
// under it. Generation 0 makes the next sync build afresh.
void Views::drop(Entry& entry)
{
    if (entry.widget) {
        entry.widget->hide();
        entry.widget->deleteLater();
    }
    entry.widget = nullptr;
    entry.view = nullptr;
    entry.generation = 0;
}

// Deletes at once; deleting a widget already gone is a null delete.
void Views::clear()
{
    for (auto& [form, entry] : entries_) {
        delete entry.widget.data();
        entry.widget = nullptr;
        entry.view = nullptr;
    }
}

void Views::hideAll()
{
    for (auto& [form, entry] : entries_)
        if (entry.widget)
            entry.widget->hide();
}

View* Views::view(game::FormId form) const
{
    auto it = entries_.find(form);
    // The QPointer turns null if the widget is destroyed elsewhere, so a stale view is not
    // returned.
    return it == entries_.end() || !it->second.widget ? nullptr : it->second.view;
}

engine::Millis Views::nextFrameTick() const
{
    engine::Millis first = -1;
    for (const auto& [form, entry] : entries_)
        if (entry.widget && entry.widget->isVisible())
            first = engine::EarlierDue(first, entry.view->nextFrameTick());
    return first;
}

void Views::sync()
{
    for (auto& [form, entry] : entries_) {
        const engine::FormSlotBase* slot = game_.form(form);
        if (!slot || !slot->exists()) {
            if (entry.widget)
                drop(entry);
            continue;
        }
        // A changed generation, for example 3 recorded but the slot now at 4, means the window was
        // created again, so the old widget is dropped and a new one made.
        if (!entry.widget || entry.generation != slot->generation()) {
            drop(entry);
            entry.view = entry.make(game_);
            entry.widget = entry.view->widget();
            entry.generation = slot->generation();
        }
        QWidget* widget = entry.widget;
        // The view syncs before it is shown, so it never appears with old content.
        entry.view->sync();
        if (widget->isEnabled() != slot->usable())
            widget->setEnabled(slot->usable());
        if (widget->isVisible() != slot->shown())
            widget->setVisible(slot->shown());
    }
}

}  // namespace ui
