/*
 * Checks that the main window's controls stand at their designed places, in twips. Each Design row
 * must name a control found under the surface, with the named parent (the surface when the parent
 * string is empty) and exactly the converted rectangle. Each Anchors row is checked for its parent
 * and top-left corner only. A second test checks that every visible direct child of the surface
 * lies wholly inside it.
 */
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "ui/twips.h"
#include "ui_fixture.h"

using testing_support::UiTest;

namespace {

/// The main window's designed places and sizes, in twips, relative to the
/// window or to the control's frame. A row marked "given" holds more room
/// than the design, so that every text the control shows stands whole; the
/// design's figure stands beside it.
struct Placed {
    // Looked up by objectName among all descendants of the surface, so each name must be unique
    // there or the first match is used.
    const char* control;
    const char* parent;  ///< "" for the window itself
    // Twips relative to the parent's top-left corner. For a control inside a frame, Command14 at
    // (120, 240) sits 120 twips right of and 240 below Frame4's corner.
    int left, top, width, height;
};

// Every rectangle is compared exactly, so moving or resizing a control in the view means changing
// its row here as well.
const Placed Design[] = {
    {"Frame4", "", 0, 0, 1935, 1695},        {"Frame5", "", 1920, 0, 1935, 1695},
    {"Frame16", "", 3960, 0, 4455, 495},     {"Frame1", "", 8520, 0, 2775, 2295},
    {"Frame6", "", 0, 1680, 1935, 1695},     {"Frame7", "", 1920, 1680, 1935, 975},
    {"Frame10", "", 4560, 1560, 3495, 2055}, {"Frame2", "", 8520, 2280, 2775, 1935},
    {"Frame14", "", 2040, 2880, 1095, 615},  {"Frame13", "", 3240, 2880, 1215, 615},
    {"Frame11", "", 120, 3720, 3015, 855},   {"Frame12", "", 3720, 3720, 3015, 855},
    {"Frame3", "", 8520, 4200, 2775, 2055},  {"Frame8", "", 120, 4680, 3015, 1575},
    {"Frame9", "", 3720, 4680, 3015, 1575},  {"Frame15", "", 120, 6360, 1935, 615},
    {"Text6", "", 3960, 480, 4455, 1065},  // given: designed 1005 high, one line short of the longest descriptions
    {"Command31", "", 7080, 3960, 1215, 615},
    {"Command30", "", 7080, 4800, 1215, 615}, {"Command29", "", 7080, 5640, 1215, 615},
    {"Command34", "", 4440, 7080, 3015, 615}, {"ProgressBar1", "", 2160, 6600, 9255, 255},
    {"Label6", "", 5040, 4080, 2175, 495},   {"Label7", "", 2880, 3120, 495, 255},
    {"Command14", "Frame4", 120, 240, 1335, 255}, {"Command15", "Frame4", 120, 600, 1335, 255},
    {"Command16", "Frame4", 120, 960, 1335, 255}, {"Command17", "Frame4", 120, 1320, 1335, 255},
    {"Command18", "Frame5", 240, 240, 1095, 255}, {"Command19", "Frame5", 240, 600, 1095, 255},
    {"Command20", "Frame5", 240, 960, 1095, 255}, {"Command21", "Frame5", 240, 1320, 1095, 255},
    {"Image8", "Frame5", 0, 240, 1935, 1455},    {"Image7", "Frame6", 0, 240, 1935, 1455},
    {"Command22", "Frame6", 120, 240, 1335, 255}, {"Command23", "Frame6", 120, 600, 1455, 255},
    {"Command24", "Frame6", 120, 960, 1575, 255}, {"Command25", "Frame6", 120, 1320, 1695, 255},
    {"Command26", "Frame7", 120, 240, 1215, 255}, {"Command27", "Frame7", 120, 600, 1215, 255},
    {"Command1", "Frame1", 240, 600, 1095, 495},  {"Command3", "Frame1", 1560, 600, 1095, 495},
    {"Command32", "Frame1", 240, 1560, 1095, 495}, {"Command33", "Frame1", 1560, 1560, 1095, 495},
    {"Text4", "Frame2", 1200, 240, 735, 285},      {"Label8", "Frame2", 2040, 240, 615, 375},
    {"Command2", "Frame2", 1200, 600, 1335, 375},  {"Label9", "Frame2", 2040, 1080, 615, 375},
    {"Command28", "Frame2", 1200, 1440, 1335, 375}, {"Image9", "Frame2", 120, 240, 975, 735},
    {"Image2", "Frame2", 120, 1080, 1080, 780},
    {"Command4", "Frame3", 120, 240, 1095, 255},  {"Command5", "Frame3", 120, 600, 1095, 255},
    {"Command6", "Frame3", 120, 960, 1095, 255},  {"Command7", "Frame3", 120, 1320, 1095, 255},
    {"Command8", "Frame3", 120, 1680, 1095, 255}, {"Command9", "Frame3", 1320, 240, 1095, 255},
    {"Command10", "Frame3", 1320, 600, 1095, 255}, {"Command11", "Frame3", 1320, 960, 1095, 255},
    {"Command12", "Frame3", 1320, 1320, 1095, 255}, {"Command13", "Frame3", 1320, 1680, 1095, 255},
    {"Label36", "Frame15", 120, 240, 1695, 255},
};

/// Controls placed by their left and top only.
struct Anchored {
    const char* control;
    const char* parent;
    int left, top;
};

// Size is not checked for these labels, so only their parent and position are pinned.
const Anchored Anchors[] = {
    {"Label4", "Frame16", 240, 240},  {"Label55", "Frame14", 120, 240}, {"Label33", "Frame13", 240, 240},
    {"Label35", "Frame13", 480, 240}, {"Label34", "Frame13", 720, 240}, {"Label29", "Frame11", 120, 240},
    {"Label30", "Frame11", 1440, 360}, {"Label51", "Frame12", 120, 360}, {"Label52", "Frame12", 1320, 360},
    {"Label3", "Frame8", 120, 240},   {"Label10", "Frame8", 1200, 240}, {"Label18", "Frame8", 1200, 1200},
    {"Label19", "Frame9", 120, 240},  {"Label24", "Frame9", 960, 240},  {"Label28", "Frame9", 960, 1200},
    {"Label37", "Frame10", 120, 240}, {"Label46", "Frame10", 2040, 240}, {"Label45", "Frame10", 2040, 600},
    {"Label49", "Frame10", 2160, 600}, {"Label50", "Frame10", 2400, 600}, {"Label44", "Frame10", 2040, 960},
    {"Label47", "Frame10", 2160, 960}, {"Label48", "Frame10", 2400, 960}, {"Label43", "Frame10", 2040, 1320},
    {"Label42", "Frame10", 2040, 1680},
};

}  // namespace

TEST_F(UiTest, MainWindowControlsStandWhereTheyWereDesigned)
{
    ui::MainWindowView* main = startGame();
    QWidget* surface = main->surface();
    // findChild searches recursively, so controls nested inside frames are found by name alone.
    auto find = [&](const char* name) { return surface->findChild<QWidget*>(QString::fromLatin1(name)); };
    // An empty parent string, tested by its first character, stands for the surface itself.
    auto parentOf = [&](const char* parent) { return *parent ? find(parent) : surface; };

    for (const Placed& p : Design) {
        QWidget* w = find(p.control);
        // ASSERT stops the test at the first missing control, before the null pointer would be
        // dereferenced.
        ASSERT_NE(w, nullptr) << p.control;
        EXPECT_EQ(w->parentWidget(), parentOf(p.parent)) << p.control;
        // Both the designed and the actual rectangles are relative to the parent, which the
        // previous line has already checked.
        EXPECT_EQ(w->geometry(), ui::twipsRect(p.left, p.top, p.width, p.height)) << p.control;
    }
    for (const Anchored& a : Anchors) {
        QWidget* w = find(a.control);
        ASSERT_NE(w, nullptr) << a.control;
        EXPECT_EQ(w->parentWidget(), parentOf(a.parent)) << a.control;
        // A zero-sized twipsRect is used only for its top-left corner, so positions go through the
        // same conversion as full rectangles.
        EXPECT_EQ(w->pos(), ui::twipsRect(a.left, a.top, 0, 0).topLeft()) << a.control;
    }
}

TEST_F(UiTest, EveryControlOfTheMainWindowIsInsideIt)
{
    ui::MainWindowView* main = startGame();
    QWidget* surface = main->surface();
    // findChildren is recursive. The filter below narrows it to the surface's own children.
    for (QWidget* w : surface->findChildren<QWidget*>()) {
        // isVisibleTo(main) counts widgets that would show along with the window, even if the
        // window itself is hidden. Widgets named with Qt's "qt_" prefix are skipped.
        if (!w->isVisibleTo(main) || w->objectName().startsWith(QStringLiteral("qt_")) || w->parentWidget() != surface)
            continue;
        // With the parent being the surface, the child's geometry and the surface's rect() share
        // one coordinate system.
        EXPECT_TRUE(surface->rect().contains(w->geometry())) << w->objectName().toStdString();
    }
}
