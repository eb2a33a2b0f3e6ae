#pragma once

#include <ostream>

#include "engine/platform.h"

namespace engine {

/// How a failed expectation shows a message box.
inline void PrintTo(const Message& message, std::ostream* out)
{
    *out << '"' << message.text << "\" titled \"" << message.title << "\" (style " << static_cast<int>(message.style)
         << ')';
}

}  // namespace engine
