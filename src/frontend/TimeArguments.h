#pragma once

#include <string_view>

#include "platform/Time.h"
#include "position/ClockFormat.h"

namespace zandrel {

// Both throw NumberFormatException if the text has another form, or if a time does not fit in 64
// bits of milliseconds.

/// The argument of "time".
Milliseconds parseCentiseconds(std::string_view text);

/// The argument of "level": MOVES MINUTES[:SECONDS] INCREMENT. The increment counts only when MOVES
/// is 0.
ClockFormat parseTimeControl(std::string_view text);

}  // namespace zandrel
