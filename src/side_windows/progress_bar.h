#pragma once

#include "engine/scheduler.h"

namespace side_windows {

/// One step of a bar that fills from 0 to 100 on its timer: the value goes up
/// by one, and at 100 the timer goes off and the value falls back to 0.
/// Returns true at that last step.
inline bool StepBar(int& value, engine::Timer& timer)
{
    if (++value != 100)
        return false;
    timer.setEnabled(false);
    value = 0;
    return true;
}

}  // namespace side_windows
