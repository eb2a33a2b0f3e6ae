#pragma once

namespace engine {

/// Thrown by EndProgram to unwind the running handler; caught only at the
/// game's door, after which no further event is handled.
struct ProgramEnded {};

/// Ends the program at once from inside any handler: nothing is saved.
[[noreturn]] inline void EndProgram() { throw ProgramEnded{}; }

}  // namespace engine
