/*
 * Routes input events and timer ticks to registered handlers through one guarded entry, run, which
 * refuses work while a handler is active or after the program has ended. Handlers sit in maps
 * keyed by event kind, window number and control name. Ticks sit in a map keyed by window number
 * and timer name, which the scheduler's tick sink reaches.
 */
#include "game/game.h"

#include <stdexcept>

#include "engine/numbers.h"
#include "engine/program_end.h"

namespace game {

Game::Game(engine::Platform& platform)
    : platform_(platform),
      mainForm_(toInt(FormId::Form1), [this] { return std::make_unique<GameState>(scheduler_); })
{
    registerForm(mainForm_);
    // A timer with no registered handler ticks without effect.
    scheduler_.setTickSink([this](engine::Timer& timer) {
        auto it = ticks_.find({timer.form(), timer.name()});
        if (it != ticks_.end())
            it->second();
    });
}

Game::~Game()
{
    // Windows go before the scheduler their timers belong to.
    subsystems_.clear();
    mainForm_.unload();
}

template <class F>
void Game::run(F&& body)
{
    // A dispatch or advance that arrives while a handler runs, as from inside a message box's
    // wait, is dropped here and not nested.
    if (ended_ || busy_)
        return;
    busy_ = true;
    try {
        body();
    } catch (const engine::ProgramEnded&) {
        ended_ = true;
    }
    busy_ = false;
    // busy_ is already cleared when the end hook runs, and sync is skipped once the program has
    // ended.
    if (ended_) {
        if (endHook_)
            endHook_();
        return;
    }
    sync();
}

void Game::dispatch(const Event& event)
{
    if (ended_ || busy_)
        return;
    // A close box needs only a shown window, not a usable one or a passing filter, and is looked
    // up under an empty control name, as onClose stores it.
    if (event.kind == EventKind::CloseBox) {
        const engine::FormSlotBase* slot = form(event.form);
        if (!slot || !slot->shown())
            return;
    } else if (!acceptsInput(event.form, event.control)) {
        return;
    }
    auto it = handlers_.find({event.kind, toInt(event.form), event.kind == EventKind::CloseBox ? "" : event.control});
    if (it == handlers_.end())
        return;
    run([&] { it->second(event); });
}

void Game::advanceTo(engine::Millis target)
{
    run([&] { scheduler_.advanceTo(target); });
}

bool Game::acceptsInput(FormId id, const std::string& control) const
{
    const engine::FormSlotBase* slot = form(id);
    if (!slot || !slot->shown() || !slot->usable())
        return false;
    auto filter = filters_.find(toInt(id));
    return filter == filters_.end() || filter->second(control);
}

GameState& Game::state()
{
    GameState* s = mainForm_.get();
    if (!s)
        throw std::logic_error("the game has not started");
    return *s;
}

const GameState& Game::state() const { return const_cast<Game*>(this)->state(); }

void Game::showMessage(std::string text, std::string title, engine::MessageStyle style)
{
    sync();
    platform_.showMessage(engine::Message{std::move(text), std::move(title), style});
}

void Game::endProgram() { engine::EndProgram(); }

// FormCount + 1 entries let ids 1 to 15 index directly; at() throws above that, and registering an
// id again replaces the earlier slot.
void Game::registerForm(engine::FormSlotBase& slot) { forms_.at(slot.id()) = &slot; }

engine::FormSlotBase& Game::slot(FormId id)
{
    engine::FormSlotBase* found = forms_.at(toInt(id));
    if (!found)
        throw std::logic_error("no rules for this window");
    return *found;
}

void Game::addMoney(double amount) { engine::AddToNumber(state().money, amount); }

void Game::sync()
{
    if (syncHook_)
        syncHook_();
}

void Game::onClick(FormId form, std::string control, std::function<void()> handler)
{
    // operator[] replaces any earlier handler for the same key; the wrapper gives each handler the
    // common Event signature.
    handlers_[{EventKind::Click, toInt(form), std::move(control)}] = [h = std::move(handler)](const Event&) { h(); };
}

void Game::onMouseMove(FormId form, std::string control, std::function<void()> handler)
{
    handlers_[{EventKind::MouseMove, toInt(form), std::move(control)}] = [h = std::move(handler)](const Event&) { h(); };
}

void Game::onTextEdited(FormId form, std::string control, std::function<void(const std::string&)> handler)
{
    handlers_[{EventKind::TextEdited, toInt(form), std::move(control)}] =
        [h = std::move(handler)](const Event& e) { h(e.text); };
}

void Game::onClose(FormId form, std::function<void()> handler)
{
    handlers_[{EventKind::CloseBox, toInt(form), ""}] = [h = std::move(handler)](const Event&) { h(); };
}

void Game::onTick(FormId form, std::string timer, std::function<void()> handler)
{
    ticks_[{toInt(form), std::move(timer)}] = std::move(handler);
}

void Game::setInputFilter(FormId form, std::function<bool(const std::string&)> filter)
{
    filters_[toInt(form)] = std::move(filter);
}

void Game::describeButton(int command, std::string text)
{
    // For command 2 the key is Command2 on Form1; a later onMouseMove for that control overwrites
    // this description.
    onMouseMove(FormId::Form1, "Command" + std::to_string(command),
                [this, text = std::move(text)] { state().descriptionText = text; });
}

}  // namespace game
