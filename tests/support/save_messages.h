#pragma once

#include "engine/platform.h"
#include "support/message_printing.h"

namespace testing_support {

/// The boxes that answer a save and a load.
inline const engine::Message Saved{"Game Saved", "Save...", engine::MessageStyle::Information};
inline const engine::Message NotSaved{"Игра не сохранена!", "Save...", engine::MessageStyle::Critical};
inline const engine::Message Loaded{"Load", "Load...", engine::MessageStyle::Information};
inline const engine::Message NoSave{"У вас нет сохранённых игр!", "Sorry..", engine::MessageStyle::Critical};

}  // namespace testing_support
