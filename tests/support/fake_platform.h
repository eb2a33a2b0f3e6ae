/*
 * Stands in for the engine platform in tests. Every box is appended to messages and then passed to
 * onMessage, so a hook can read the game state at the moment the box appears. Beeps and sounds are
 * only counted, the save file lives in memory, and the bonus password comes from a settable field.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform.h"
#include "support/message_printing.h"

namespace testing_support {

/// A platform that answers at once and records what the rules asked of it.
class FakePlatform : public engine::Platform {
public:
    void showMessage(const engine::Message& message) override
    {
        // Records the box before calling the hook, so the hook already finds it in messages.
        messages.push_back(message);
        if (onMessage)
            onMessage(message);
    }
    void beep() override { ++beeps; }
    void playSound() override { ++sounds; }
    // Gives back the last stored save, or no value if none was written.
    std::optional<std::string> readSaveFile() override { return saveFile; }
    bool writeSaveFile(std::string_view bytes) override
    {
        // With failWrites set the stored save stays as it was and the write reports failure.
        if (failWrites)
            return false;
        saveFile = std::string(bytes);
        return true;
    }
    std::string bonusPassword() override { return password; }

    /// The texts of the boxes shown so far.
    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const auto& m : messages)
            out.push_back(m.text);
        return out;
    }

    std::vector<engine::Message> messages;
    std::function<void(const engine::Message&)> onMessage;
    int beeps = 0;
    int sounds = 0;
    std::optional<std::string> saveFile;
    bool failWrites = false;
    std::string password = "zip-quolta";
};

}  // namespace testing_support
