#pragma once

namespace ui::main_layout {

/// Indices of the frames in Frames; Window for the window itself.
enum FrameIndex : int {
    System, Programming, Money, Work, Graphics, Antivirus, You, Mood, Day, Time,
    OsPanel, AvPanel, Computer, PartsLeft, PartsRight, Study, Window = -1
};

/// Where a control of the main window sits: in a frame (by the frame's index
/// in Frames) or on the window itself (-1). Places and sizes in twips.
struct Box {
    int frame;
    int left, top, width, height;
};

enum class FrameFont { Comic, SansSerif };

struct FrameSpec {
    const char* name;
    const char* caption;  ///< nullptr for a frame without caption
    int left, top, width, height;
    FrameFont font;
    const char* picture;  ///< resource of the frame's picture, or nullptr
    const char* pictureName;
    int pictureLeft, pictureTop, pictureWidth, pictureHeight;
};

struct ButtonSpec {
    int command;
    const char* caption;
    Box box;
};

enum class LabelLook { Grey, Meter, Notice, Hidden };

struct LabelSpec {
    int label;
    Box box;
    LabelLook look;
};

extern const FrameSpec Frames[16];
extern const ButtonSpec Buttons[34];
extern const LabelSpec Labels[55];

/// The main window's outer size in the design.
constexpr int OuterWidth = 11475;
constexpr int OuterHeight = 7935;

}  // namespace ui::main_layout
