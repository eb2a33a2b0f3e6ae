#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "engine/form_slot.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/scheduler.h"
#include "game/forms.h"
#include "game/game_state.h"

namespace game {

/// What the player did.
enum class EventKind {
    Click,       ///< a button, label or menu item was clicked
    MouseMove,   ///< the mouse moved over a control, or over the window itself
    TextEdited,  ///< the player changed the text of a text box
    CloseBox,    ///< the window's close box was pressed
};

/// One input event. The control is named as designed ("Command4", "mnusave");
/// a mouse move over a window's own surface names the window ("Form1").
struct Event {
    EventKind kind;
    FormId form;
    std::string control;
    std::string text = {};  ///< the new text of a TextEdited event
};

/// A part of the rules: it registers its handlers with the game when made.
class Subsystem {
public:
    virtual ~Subsystem() = default;
};

/// The game: every event enters through its door, one handler at a time.
///
/// dispatch() takes input, advanceTo() moves virtual time and fires the
/// timers. Each runs its handlers to their end, catches the end of the
/// program and then asks the view to sync. While a handler runs (and so while
/// its message box waits) the door takes nothing else; after the end of the
/// program it takes nothing at all. A game is made without rules; the
/// subsystems are added (addSubsystem) before the first event, as the game
/// with all its rules, rules::WholeGame, does.
class Game {
public:
    explicit Game(engine::Platform& platform);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // ---- the door ----
    void dispatch(const Event& event);
    void advanceTo(engine::Millis target);
    void advanceBy(engine::Millis delta) { advanceTo(scheduler_.now() + delta); }
    bool ended() const { return ended_; }
    bool busy() const { return busy_; }

    // ---- for the view ----
    /// Runs after every event and before every message box.
    void setSyncHook(std::function<void()> hook) { syncHook_ = std::move(hook); }
    /// Runs once when the program ends.
    void setEndHook(std::function<void()> hook) { endHook_ = std::move(hook); }
    /// The life of a window in the rules; null for a window no rule has.
    const engine::FormSlotBase* form(FormId id) const { return forms_[toInt(id)]; }
    /// Whether a control takes input at the moment (its window shown and
    /// usable, the control itself shown and usable).
    bool acceptsInput(FormId id, const std::string& control) const;

    // ---- for the rules ----
    /// The player's state; exists from "Начать игру" on.
    GameState& state();
    const GameState& state() const;
    bool started() const { return mainForm_.exists(); }

    engine::Scheduler& scheduler() { return scheduler_; }
    engine::Random& random() { return random_; }
    engine::Platform& platform() { return platform_; }

    /// ShowMessage: shows a box and returns when the player has closed it.
    void showMessage(std::string text, std::string title, engine::MessageStyle style);
    /// EndProgram: unwinds to the door; nothing is saved.
    [[noreturn]] void endProgram();

    engine::FormSlot<GameState>& mainForm() { return mainForm_; }
    void registerForm(engine::FormSlotBase& slot);
    /// ShowForm, HideForm and UnloadForm of a window known by its number
    /// (the window's own subsystem holds its state).
    void showForm(FormId id) { slot(id).showWindow(); }
    void hideForm(FormId id) { slot(id).hide(); }
    void unloadForm(FormId id) { slot(id).unload(); }

    /// Adds a money amount (signed) to the player's money.
    void addMoney(double amount);

    // ---- handler registration ----
    void onClick(FormId form, std::string control, std::function<void()> handler);
    void onMouseMove(FormId form, std::string control, std::function<void()> handler);
    void onTextEdited(FormId form, std::string control, std::function<void(const std::string&)> handler);
    void onClose(FormId form, std::function<void()> handler);
    void onTick(FormId form, std::string timer, std::function<void()> handler);
    /// Decides which controls of a window take input (shown and usable ones).
    void setInputFilter(FormId form, std::function<bool(const std::string&)> filter);
    /// ShowDescription: a mouse move over CommandN of the main window writes
    /// this text into the description box.
    void describeButton(int command, std::string text);

    /// The subsystem of type T.
    template <class T>
    T& subsystem()
    {
        for (auto& s : subsystems_)
            if (auto* found = dynamic_cast<T*>(s.get()))
                return *found;
        throw std::logic_error("no such subsystem");
    }

    /// Makes a subsystem of type T, which registers its handlers.
    template <class T>
    T& addSubsystem()
    {
        subsystems_.push_back(std::make_unique<T>(*this));
        return static_cast<T&>(*subsystems_.back());
    }

private:
    engine::FormSlotBase& slot(FormId id);
    using Key = std::tuple<EventKind, int, std::string>;
    template <class F>
    void run(F&& body);
    void sync();

    engine::Platform& platform_;
    engine::Scheduler scheduler_;
    engine::Random random_;
    engine::FormSlot<GameState> mainForm_;
    std::array<engine::FormSlotBase*, FormCount + 1> forms_{};
    std::map<Key, std::function<void(const Event&)>> handlers_;
    std::map<std::pair<int, std::string>, std::function<void()>> ticks_;
    std::map<int, std::function<bool(const std::string&)>> filters_;
    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    std::function<void()> syncHook_;
    std::function<void()> endHook_;
    bool busy_ = false;
    bool ended_ = false;
};

}  // namespace game
