#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// How a message box looks.
enum class MessageStyle {
    Information,   ///< information icon
    Critical,      ///< critical icon
    Plain,         ///< no icon
    RightAligned,  ///< no icon, text aligned to the right
};

/// One message box: the text, the title (empty for none) and the style.
struct Message {
    std::string text;
    std::string title;
    MessageStyle style = MessageStyle::Information;

    bool operator==(const Message&) const = default;
};

/// What the rules need from the machine they run on. The program implements
/// it with Qt; tests with a recording fake.
class Platform {
public:
    virtual ~Platform() = default;

    /// Shows a modal box with an OK button and returns when the player has
    /// closed it.
    virtual void showMessage(const Message& message) = 0;

    /// The system's short warning sound.
    virtual void beep() = 0;

    /// Plays the explosion sound of the surprise window.
    virtual void playSound() = 0;

    /// The save file's bytes, or nothing when it is missing, cannot be read,
    /// or is no file that a save could be (a device, a pipe, a folder, a file
    /// far larger than any save). Returns at once whatever it finds.
    virtual std::optional<std::string> readSaveFile() = 0;

    /// Replaces the save file with these bytes and returns true once they are
    /// whole on the disk. Returns false at once when anything but a file
    /// stands under the save's name, and false when any step fails; the earlier
    /// save then stays as it was, byte for byte. Only a kill or a power cut in
    /// the middle of a save written in place (where the folder takes no new
    /// file) can tear it.
    virtual bool writeSaveFile(std::string_view bytes) = 0;

    /// The bonus password setting.
    virtual std::string bonusPassword() = 0;
};

}  // namespace engine
