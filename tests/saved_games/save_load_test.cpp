/*
 * Drives the save and load menu items through the fake platform's in-memory save file, then checks
 * the bytes written, the boxes shown and the game state afterwards. SaveLoadTest clicks the menu
 * items on the fixture's game. Restarted builds a second game from nothing but a save file, so a
 * test can compare the reloaded state with the state that was saved. Snapshot captures the
 * 105-value record and each timer's next due time, so a refused load can be shown to change
 * nothing. The refused files are built by editing the new game's fixture line with newGameWith and
 * firstFields.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/numbers.h"
#include "rules/install_rules.h"
#include "saved_games/save_line.h"
#include "saved_games/save_load.h"
#include "save_fixtures.h"
#include "shop/shop_fixture.h"
#include "support/game_fixture.h"
#include "support/played_game.h"
#include "support/save_messages.h"

using engine::Message;
using game::FormId;
using game::GameState;
using saved_games::SaveRecord;
using saved_games::TakeSaveRecord;
using testing_support::Loaded;
using testing_support::NoSave;
using testing_support::NotSaved;
using testing_support::PlayAWhile;
using testing_support::SaveFixture;
using testing_support::Saved;

namespace {

/// What a load may change and must leave alone when it fails early: the 105
/// values and when each running timer ticks next.
struct Snapshot {
    // The values TakeSaveRecord reads from the state; the defaulted operator== compares them
    // whole.
    SaveRecord record;
    std::vector<engine::Millis> due;

    explicit Snapshot(const GameState& s) : record(TakeSaveRecord(s))
    {
        // Timers are numbered from 1 to TimerCount. A stopped timer is stored as -1, so whatever
        // due() holds for it plays no part in the comparison.
        for (int n = 1; n <= GameState::TimerCount; ++n)
            due.push_back(s.timer(n).enabled() ? s.timer(n).due() : -1);
    }
    // Two snapshots are equal only when the record and every due entry match.
    bool operator==(const Snapshot&) const = default;
};

// The fixture line must parse, because the result is dereferenced directly.
SaveRecord newGameRecord() { return *saved_games::ParseSaveLine(SaveFixture("new_game.txt")); }

/// The program started anew with only the save file left: the game started
/// and loaded from the file.
struct Restarted {
    // platform is declared before game, so it is constructed first and can be handed to game here.
    explicit Restarted(std::optional<std::string> file) : game(platform)
    {
        platform.saveFile = std::move(file);
        // Form15's Command1 is clicked before the load, the same start the requirements tests give
        // a fresh game. The save file is set before either click.
        game.dispatch({game::EventKind::Click, FormId::Form15, "Command1"});
        game.dispatch({game::EventKind::Click, FormId::Form1, "mnuload"});
    }
    testing_support::FakePlatform platform;
    rules::WholeGame game;
};

class SaveLoadTest : public testing_support::GameTest {
protected:
    void save() { click("mnusave"); }
    void load() { click("mnuload"); }
    // Replaces the save file's bytes, then loads from them.
    void loadFile(std::string bytes)
    {
        platform.saveFile = std::move(bytes);
        load();
    }
    /// The last box shown, or an empty one.
    Message lastBox() const { return platform.messages.empty() ? Message{} : platform.messages.back(); }
};

}  // namespace

// A new game's save must equal the fixture file exactly, CR LF included, and show only the Saved
// box.
TEST_F(SaveLoadTest, ANewGameSavesItsLineByteForByte)
{
    save();
    EXPECT_EQ(platform.saveFile, SaveFixture("new_game.txt"));
    EXPECT_EQ(platform.messages, std::vector<Message>{Saved});
}

TEST_F(SaveLoadTest, APlayedGameSavesByteForByteAndLoadsBackAfterARestart)
{
    PlayAWhile(state());
    save();
    // ASSERT rather than EXPECT, because the restart below means nothing if the line differs.
    ASSERT_EQ(platform.saveFile, SaveFixture("played_game.txt"));
    // Taken from the live state, so the comparison after the restart checks the load against the
    // game and not against the file.
    const SaveRecord played = TakeSaveRecord(state());

    // A separate platform and game, so nothing but the file's bytes carries over.
    const Restarted next(platform.saveFile);
    EXPECT_EQ(next.platform.messages, std::vector<Message>{Loaded});
    const GameState& s = next.game.state();
    EXPECT_EQ(TakeSaveRecord(s), played);
    EXPECT_EQ(s.processor, "У вас Pentium II");
    EXPECT_TRUE(s.studyTimer.enabled());
    EXPECT_TRUE(s.job2PayTimer.enabled());
    EXPECT_FALSE(s.internetGateTimer.enabled());
    for (int n = 1; n <= GameState::ButtonCount; ++n) {
        // After this load every button is usable, and every button except Command18, Command19 and
        // Command22 is visible.
        EXPECT_EQ(s.button(n).visible, n != 18 && n != 19 && n != 22) << "Command" << n;
        EXPECT_TRUE(s.button(n).enabled) << "Command" << n;
    }
    EXPECT_TRUE(next.game.form(FormId::Form1)->shown());
}

TEST_F(SaveLoadTest, PaintBoughtSavedAndLoadedAfterARestartHidesCommand22Alone)
{
    testing_support::TopComputer(state());
    click("Command29");  // English, which the courses ask for
    click("Command22");  // "Paint"
    ASSERT_FALSE(state().graphicsCourse1Button.visible);
    save();
    const Restarted next(platform.saveFile);
    // Every other button is visible in the restarted game, so the file carries Command22's hidden
    // state alone.
    for (int n = 1; n <= GameState::ButtonCount; ++n)
        EXPECT_EQ(next.game.state().button(n).visible, n != 22) << "Command" << n;
}

TEST_F(SaveLoadTest, TwoSavesLeaveTheSecondLineAlone)
{
    save();
    state().money = "250";
    save();
    const std::string file = *platform.saveFile;
    // The second save replaces the file rather than appending to it: the only CR LF is at the very
    // end, and the new money appears in quotes.
    EXPECT_EQ(file.find("\r\n"), file.size() - 2);
    EXPECT_NE(file.find("\"250\""), std::string::npos);
    EXPECT_EQ(platform.messages, (std::vector<Message>{Saved, Saved}));
}

TEST_F(SaveLoadTest, LargeMoneyKeepsEveryDigitThroughASaveAndALoad)
{
    // The formatted maximum double and its negative are the widest money texts the formatter
    // gives.
    const std::string largest = engine::FormatNumber(std::numeric_limits<double>::max());
    for (const std::string& money : {largest, "-" + largest, std::string("1999999999999990")}) {
        // Only the first 20 characters go into the trace, because the formatted maximum is long.
        SCOPED_TRACE(money.substr(0, 20));
        state().money = money;
        save();
        // A fresh restart for each amount, each from the file just saved.
        Restarted next(platform.saveFile);
        ASSERT_EQ(next.platform.messages, std::vector<Message>{Loaded});
        EXPECT_EQ(next.game.state().money, money);
        // For the 16-digit amount, a 10$ meal must subtract exactly: 1999999999999990 - 10 gives
        // 1999999999999980. This shows the loaded money still takes part in arithmetic digit for
        // digit.
        if (money == "1999999999999990") {
            next.game.dispatch({game::EventKind::Click, FormId::Form1, "Command2"});  // a meal, 10$
            EXPECT_EQ(next.game.state().money, "1999999999999980");
        }
    }
}

TEST_F(SaveLoadTest, ASaveThatCannotBeWrittenSaysSoAndKeepsTheEarlierSave)
{
    save();
    const std::string earlier = *platform.saveFile;
    state().money = "5";
    // With writes failing, the file must keep the first save's bytes and the last box must be
    // NotSaved.
    platform.failWrites = true;
    save();
    EXPECT_EQ(platform.saveFile, earlier);
    EXPECT_EQ(lastBox(), NotSaved);
}

namespace {

/// The new game's line with the first \a from replaced by \a to.
std::string newGameWith(const std::string& from, const std::string& to)
{
    std::string line = SaveFixture("new_game.txt");
    const std::size_t at = line.find(from);
    // Throwing when from is absent keeps a table entry that edits nothing from passing as an
    // untouched file.
    if (at == std::string::npos)
        throw std::invalid_argument("not in the new game's line: " + from);
    // Only the first occurrence is replaced.
    return line.replace(at, from.size(), to);
}

/// The first \a count fields of the new game's line, ended by CR LF.
std::string firstFields(int count)
{
    const std::string line = SaveFixture("new_game.txt");
    std::size_t end = 0;
    // Each search starts one past the last comma found (at 1 the first time). After count passes,
    // end is the index of the count-th comma, and substr drops that comma.
    for (int i = 0; i < count; ++i)
        end = line.find(',', end + 1);
    return line.substr(0, end) + "\r\n";
}

// name labels the instantiated test; a bytes of nullopt means there is no save file at all.
struct RefusedFile {
    const char* name;
    std::optional<std::string> bytes;
};

// gtest finds this PrintTo through argument lookup. Printing only the name keeps raw bytes out of
// failure messages.
void PrintTo(const RefusedFile& file, std::ostream* out) { *out << file.name; }

}  // namespace

// A file that the loader cannot use whole changes nothing.
class RefusedFileTest : public SaveLoadTest, public ::testing::WithParamInterface<RefusedFile> {};

TEST_P(RefusedFileTest, ShowsTheFailureBoxAndChangesNothing)
{
    PlayAWhile(state());
    // advance(1234) leaves running timers mid-countdown. A load that restarted any of them would
    // change its due time and so the snapshot.
    advance(1234);
    const Snapshot before(state());
    platform.saveFile = GetParam().bytes;
    load();
    EXPECT_EQ(platform.messages, std::vector<Message>{NoSave});
    // EXPECT_TRUE over ==, since Snapshot has no printer of its own.
    EXPECT_TRUE(Snapshot(state()) == before);
}

// The cases are: no file, an empty file, too few fields (104 and 55), and single fields replaced
// by a word, two numbers, an empty text, nan, inf, or the 0x98 byte. The windows-1251 test shows
// 0x98 has no character. The lambda names each case after its name field.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFileTest,
    ::testing::Values(RefusedFile{"NoFile", std::nullopt}, RefusedFile{"Empty", ""},
                      RefusedFile{"Fields104", firstFields(104)}, RefusedFile{"Fields55", firstFields(55)},
                      RefusedFile{"MoneyAWord", newGameWith("\"200\"", "\"\xE4\xE2\xE5\xF1\xF2\xE8\"")},
                      RefusedFile{"HungerTwoNumbers", newGameWith("\"20\"", "\"1 2\"")},
                      RefusedFile{"DayEmpty", newGameWith("\"1\",#FALSE#", "\"\",#FALSE#")},
                      RefusedFile{"HourNan", newGameWith("\"0\",\"0\"", "\"nan\",\"0\"")},
                      RefusedFile{"LevelInf", newGameWith("\"0\",\"0\",\"\xCD", "\"0\",\"inf\",\"\xCD")},
                      RefusedFile{"DamagedByte", newGameWith("\"-\"", "\"\x98\"")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveLoadTest, AQuotedCaptionAt56AppliesTheCaptionsAndNoFlag)
{
    PlayAWhile(state());
    const Snapshot before(state());
    loadFile(newGameWith("\"1\",#FALSE#", "\"1\",\"\xCF\xF0\xEE\xF6\xE5\xF1\xF1\xEE\xF0\""));
    EXPECT_EQ(platform.messages, std::vector<Message>{NoSave});
    const SaveRecord after = TakeSaveRecord(state());
    const SaveRecord newGame = newGameRecord();
    // A quoted text at position 56, where a flag is expected. The load shows NoSave, yet the first
    // 55 values were already taken from the file. Positions 56 to 105 and every due time keep the
    // played game's values.
    for (int i = 0; i < 55; ++i)
        EXPECT_EQ(after[i], newGame[i]) << "position " << i + 1;
    EXPECT_TRUE(Snapshot(state()).due == before.due);
    for (int i = 55; i < 105; ++i)
        EXPECT_EQ(after[i], before.record[i]) << "position " << i + 1;
}

TEST_F(SaveLoadTest, AFlagTrueFailsThereWithTheEarlierFlagsApplied)
{
    PlayAWhile(state());
    for (int n : {3, 4, 5, 6})
        state().button(n).visible = false;
    // Position 75, the flag of Command6, reads "True".
    std::string line = SaveFixture("new_game.txt");
    std::size_t at = 0;
    // Each pass moves at to just after the next comma, so after 74 passes at is the first
    // character of field 75.
    for (int i = 0; i < 74; ++i)
        at = line.find(',', at) + 1;
    line.replace(at, 6, "True");
    loadFile(line);

    EXPECT_EQ(platform.messages, std::vector<Message>{NoSave});
    const GameState& s = state();
    // Values before the failing flag come from the new game's line: money 200, the study timer off
    // and the gate timer on. Command3 to Command5 are shown again, while Command6 and later
    // buttons keep the state the played game gave them.
    EXPECT_EQ(s.money, "200");
    EXPECT_FALSE(s.studyTimer.enabled());
    EXPECT_TRUE(s.internetGateTimer.enabled());
    EXPECT_TRUE(s.job2Button.visible && s.processorButton.visible && s.hardDiskButton.visible);
    EXPECT_FALSE(s.printerButton.visible);
    EXPECT_FALSE(s.programmingCourse1Button.visible);
}

TEST_F(SaveLoadTest, MoreThan105FieldsLoadAsTheFirst105)
{
    PlayAWhile(state());
    std::string line = SaveFixture("new_game.txt");
    // Three extra fields go before the final CR LF, one of them the 0x98 byte refused elsewhere. A
    // full load ignores them.
    line.insert(line.size() - 2, ",\"extra\",#FALSE#,\x98");
    loadFile(line);
    EXPECT_EQ(platform.messages, std::vector<Message>{Loaded});
    EXPECT_EQ(TakeSaveRecord(state()), newGameRecord());
}

TEST_F(SaveLoadTest, AfterAFailedLoadSavingAndLoadingWork)
{
    loadFile("garbage");
    state().money = "321";
    save();
    state().money = "0";
    load();
    EXPECT_EQ(state().money, "321");
    // A failed load leaves saving and loading working, so the boxes run NoSave, Saved, Loaded.
    EXPECT_EQ(platform.messages, (std::vector<Message>{NoSave, Saved, Loaded}));
}

TEST_F(SaveLoadTest, TimersTakeTheirFlagsFromTheFileUnderTheTimerRule)
{
    // The running game: "Щегол" pays since 1000, "Хакер" since 2000, no study.
    advance(1000);
    state().job1PayTimer.setEnabled(true);
    advance(1000);
    state().job2PayTimer.setEnabled(true);
    state().studyProgress = 37;
    advance(500);
    loadFile(SaveFixture("played_game.txt"));  // Timer1 off, Timer6 and Timer10 on

    const GameState& s = state();
    EXPECT_FALSE(s.job1PayTimer.enabled());
    EXPECT_TRUE(s.job2PayTimer.enabled());
    // job2PayTimer was enabled at 2000. The load at 2500 leaves its countdown alone, so it still
    // falls due at 5000.
    EXPECT_EQ(s.job2PayTimer.due(), 5000) << "a running countdown goes on";
    EXPECT_TRUE(s.studyTimer.enabled());
    // A stopped timer starts counting at the load, 2500, so it first ticks at 3500. By 5000 it has
    // ticked at 3500 and 4500, raising the progress from 37 to 39.
    EXPECT_EQ(s.studyTimer.due(), 3500) << "a stopped timer starts now";
    EXPECT_EQ(s.studyProgress, 37);
    EXPECT_FALSE(s.internetGateTimer.enabled());
    advance(2500);
    EXPECT_EQ(s.studyProgress, 39) << "the bar goes on from where it stood";
    EXPECT_EQ(s.money, "1239") << "only the loaded pay runs";

    // A game saved without a study stops a running one.
    loadFile(SaveFixture("new_game.txt"));
    // The new game's line stops both timers, and the progress then stays where it was.
    EXPECT_FALSE(s.studyTimer.enabled());
    EXPECT_FALSE(s.job2PayTimer.enabled());
    advance(3000);
    EXPECT_EQ(s.studyProgress, 39) << "the bar stays where it stood";
}

TEST_F(SaveLoadTest, OnlyALoadedGateThatRunsTestsTheLoadedSystemAgain)
{
    advance(100);  // the gate has found no system and keeps the button unusable
    ASSERT_FALSE(state().internetButton.enabled);

    // The played game's line has its gate stopped, so the loaded system is never tested and the
    // button stays unusable.
    loadFile(SaveFixture("played_game.txt"));  // "Windows 98", its gate stopped
    advance(1000);
    EXPECT_EQ(state().operatingSystem, "Windows 98");
    EXPECT_FALSE(state().internetButton.enabled);

    // The new game's line with only the system field edited, so its gate runs. The button becomes
    // usable at the gate's next tick, and the gate then stops itself.
    loadFile(newGameWith("\"-\",\"Label31\"", "\"Windows 98\",\"Label31\""));  // the gate runs
    EXPECT_FALSE(state().internetButton.enabled);
    advance(100);
    EXPECT_TRUE(state().internetButton.enabled);
    EXPECT_FALSE(state().internetGateTimer.enabled());
}

TEST_F(SaveLoadTest, ALoadLeavesUsabilityTheDescriptionBoxTheBarAndOtherWindows)
{
    state().processorButton.enabled = false;
    state().englishButton.enabled = false;
    state().descriptionText = "Купить P133, 30$";
    state().studyProgress = 12;
    // Opens Form10 before the load; it must still be shown afterwards.
    click("mnuaboutprog");
    loadFile(SaveFixture("played_game.txt"));

    EXPECT_EQ(lastBox(), Loaded);
    const GameState& s = state();
    for (int n = 1; n <= GameState::ButtonCount; ++n)
        EXPECT_EQ(s.button(n).enabled, n != 4 && n != 29) << "Command" << n;
    EXPECT_EQ(s.descriptionText, "Купить P133, 30$");
    EXPECT_EQ(s.studyProgress, 12);
    EXPECT_TRUE(game.form(FormId::Form10)->shown());
}
