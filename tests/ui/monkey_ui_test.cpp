// Random but legal input through the real widgets, saving and loading into a
// temporary folder; after every step each window's widget must agree with
// its state in the rules.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "support/advanced_save.h"
#include "ui/game_app.h"
#include "ui/main_window_view.h"
#include "ui/qt_platform.h"

using game::FormId;

namespace {

/// The real platform with its save file in a temporary folder; boxes are
/// recorded instead of shown.
class RecordingPlatform : public ui::QtPlatform {
public:
    using QtPlatform::QtPlatform;
    // Only the last message's text is kept. The monkey test checks it when a game ends.
    void showMessage(const engine::Message& message) override { last = message.text; }
    void playSound() override {}
    std::string last;
};

// Asserts that every form's widget matches the rules. A widget must exist exactly when its slot
// exists, be visible exactly when the slot is shown, and be enabled exactly when it is usable. It
// then compares the main window's labels, buttons, description box and study bar with the game
// state. Its ASSERTs return only from this helper, so the caller checks HasFatalFailure.
void expectAgreement(ui::GameApp& app)
{
    game::Game& game = app.game();
    for (int id = 1; id <= game::FormCount; ++id) {
        const auto form = static_cast<FormId>(id);
        const engine::FormSlotBase* slot = game.form(form);
        ui::View* view = app.views().view(form);
        // A missing slot and a slot that does not exist are treated the same: either way there
        // must be no widget.
        if (!slot || !slot->exists()) {
            ASSERT_EQ(view, nullptr) << "window " << id << " has a widget but no state";
            continue;
        }
        ASSERT_NE(view, nullptr) << "window " << id << " has state but no widget";
        ASSERT_EQ(view->widget()->isVisible(), slot->shown()) << "window " << id;
        ASSERT_EQ(view->widget()->isEnabled(), slot->usable()) << "window " << id;
    }
    auto* main = dynamic_cast<ui::MainWindowView*>(app.views().view(FormId::Form1));
    // Without a main view, only the per-window checks above apply.
    if (!main)
        return;
    const game::GameState& s = game.state();
    for (int n = 1; n <= game::GameState::LabelCount; ++n)
        ASSERT_EQ(main->label(n)->text().toStdString(), s.label(n)) << "Label" << n;
    for (int n = 1; n <= game::GameState::ButtonCount; ++n) {
        // isVisibleTo(main) compares the button's own visibility, whether or not the main window
        // is currently shown.
        ASSERT_EQ(main->button(n)->isVisibleTo(main), s.button(n).visible) << "Command" << n;
        ASSERT_EQ(main->button(n)->isEnabled(), s.button(n).enabled) << "Command" << n;
    }
    ASSERT_EQ(main->descriptionBox()->toPlainText().toStdString(), s.descriptionText);
    ASSERT_EQ(main->studyBar()->value(), s.studyProgress);
}

/// What the player can use in a window right now.
struct Targets {
    std::vector<QAbstractButton*> buttons;
    std::vector<QLineEdit*> boxes;
    std::vector<QLabel*> links;
    std::vector<QAction*> menu;
};

// Gathers every usable control among all of the window's descendants. Labels with a pointing-hand
// cursor count as links. Menu actions are taken whether enabled or not, as long as they are named
// and are not mnuItemExit.
Targets targetsOf(QWidget* window)
{
    Targets t;
    for (auto* b : window->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled())
            t.buttons.push_back(b);
    for (auto* e : window->findChildren<QLineEdit*>())
        if (e->isVisible() && e->isEnabled() && !e->isReadOnly())
            t.boxes.push_back(e);
    for (auto* l : window->findChildren<QLabel*>())
        if (l->isVisible() && l->cursor().shape() == Qt::PointingHandCursor)
            t.links.push_back(l);
    for (auto* a : window->findChildren<QAction*>())
        if (!a->objectName().isEmpty() && a->objectName() != QStringLiteral("mnuItemExit"))
            t.menu.push_back(a);
    return t;
}

/// Lets the widgets take their queued events, and deletes those whose
/// windows went, as the program's event loop would; no loop runs here, so a
/// widget's deleteLater would otherwise wait for ever.
void settle()
{
    QApplication::processEvents();
    // processEvents alone does not run deferred deletes, so they are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// Types a text of any script, one key event a character.
void typeInto(QLineEdit* box, const QString& text)
{
    for (const QChar c : text) {
        // Only a KeyPress carrying the character as text is sent, with Key_unknown, so any script
        // reaches the box regardless of keyboard layout.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}

}  // namespace

TEST(MonkeyUi, WidgetsAgreeWithTheRulesWhateverThePlayerDoes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const char* stepsText = std::getenv("KVORREL_UI_SOAK_STEPS");
    // The soak length comes from KVORREL_UI_SOAK_STEPS, with 3000 steps by default. A value atoi
    // cannot read gives 0 steps.
    const int steps = stepsText ? std::atoi(stepsText) : 3000;
    // A game may end only with one of these messages. Any other last message fails the test.
    static const std::set<std::string> losing = {"Ты сдох!", "Ты повесился!", "Вы проиграли",
                                                 "Вас засекли на денежных махинациях", "К вам вылетели из FBI"};
    // Covers an empty entry, zero, a negative number, a fraction, an overflowing exponent,
    // letters, non-Latin text and the "zip-quolta" entry.
    static const std::vector<QString> typed = {QString(), QStringLiteral("0"), QStringLiteral("150"),
                                               QStringLiteral("-5"), QStringLiteral("0.5"), QStringLiteral("abc"),
                                               QStringLiteral("1e999"), QStringLiteral("zip-quolta"),
                                               QStringLiteral("Привет"), QStringLiteral("500")};

    // A fixed seed makes every run play the same sequence, so a failure repeats.
    std::mt19937 rng(1214);
    // Returns a value in 0..n-1. n must not be zero, which is why each list is checked for
    // emptiness before use.
    auto below = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };

    RecordingPlatform platform(folder.path());
    const std::string advanced = testing_support::AdvancedSave();
    ASSERT_FALSE(advanced.empty());
    // Every new game finds a save close to the end of the game, so that a
    // load takes random play to the Internet and the top job.
    auto offerAdvancedSave = [&] { ASSERT_TRUE(platform.writeSaveFile(advanced)); };
    offerAdvancedSave();
    auto app = std::make_unique<ui::GameApp>(platform);
    // Freezing the pump means only advanceBy moves game time, never the real clock.
    app->pump().freeze();
    app->game().dispatch({game::EventKind::Click, FormId::Form15, "Command1"});

    for (int step = 0; step < steps; ++step) {
        game::Game& game = app->game();
        // About 35 rolls in 100 advance time by 1 to 3000 ms. The rest act on a visible window.
        const std::size_t roll = below(100);
        if (roll < 35) {
            game.advanceBy(static_cast<engine::Millis>(1 + below(3000)));
        } else {
            std::vector<QWidget*> windows;
            for (int id = 1; id <= game::FormCount; ++id)
                if (ui::View* v = app->views().view(static_cast<FormId>(id)); v && v->widget()->isVisible())
                    windows.push_back(v->widget());
            // With nothing visible, the step skips settling and the agreement check.
            if (windows.empty())
                continue;
            QWidget* window = windows[below(windows.size())];
            const Targets t = targetsOf(window);
            // Bands of kind: below 50 a button, below 70 a box, below 80 a link, below 92 a menu
            // action, below 95 closing a window other than the main one. When a band has no
            // targets, the roll falls to the next band, so 30 with no buttons but some boxes types
            // into a box.
            const std::size_t kind = below(100);
            if (kind < 50 && !t.buttons.empty()) {
                QAbstractButton* b = t.buttons[below(t.buttons.size())];
                QTest::mouseMove(b);
                // One time in four the button is only hovered, not clicked.
                if (below(4) != 0)
                    QTest::mouseClick(b, Qt::LeftButton);
            } else if (kind < 70 && !t.boxes.empty()) {
                QLineEdit* box = t.boxes[below(t.boxes.size())];
                box->selectAll();
                // After selecting all, Backspace empties the box through a key event before the
                // new text is typed.
                QTest::keyClick(box, Qt::Key_Backspace);
                typeInto(box, typed[below(typed.size())]);
            } else if (kind < 80 && !t.links.empty()) {
                QTest::mouseClick(t.links[below(t.links.size())], Qt::LeftButton);
            } else if (kind < 92 && !t.menu.empty()) {
                t.menu[below(t.menu.size())]->trigger();
            } else if (kind < 95 && window != app->views().view(FormId::Form1)->widget()) {
                window->close();
            }
        }
        settle();
        // After a game ends, the app is destroyed and settled so its deferred deletes run. The
        // advanced save is then written again and a new game is started the same way as the first.
        if (game.ended()) {
            EXPECT_TRUE(losing.count(platform.last)) << "ended after \"" << platform.last << '"';
            app.reset();
            settle();
            offerAdvancedSave();
            app = std::make_unique<ui::GameApp>(platform);
            app->pump().freeze();
            app->game().dispatch({game::EventKind::Click, FormId::Form15, "Command1"});
            continue;
        }
        expectAgreement(*app);
        // Stops the loop once expectAgreement has recorded a fatal failure.
        if (HasFatalFailure())
            return;
    }
}
