// How much of the clock one move may take.

#include <algorithm>
#include <cstdint>

#include "engine/AI.h"

namespace zandrel {
namespace {

using namespace std::chrono_literals;

/// A console game outlasts the clock, and goes on at this pace.
constexpr Milliseconds TIME_PER_MOVE_WHEN_SPENT = 1000ms;

/// Kept in hand for the move to reach the front end before the flag falls.
constexpr Milliseconds FLAG_MARGIN = 50ms;

/// Enough for depth 1 to complete, without which there is no move to play.
constexpr Milliseconds SHORTEST_TIMEOUT = 20ms;

/// The moves left in the session, the coming one included.
std::int64_t movesToGo(const ClockFormat& format, int moveNumber) {
  return format.getMovesPerSession() - (moveNumber - 1) % format.getMovesPerSession();
}

Milliseconds shareOf(Milliseconds left) { return left / 20; }

}  // namespace

AI::TimePlan AI::planTime(const ClockFormat& format, int moveNumber, Milliseconds left) {
  if (left <= 0ms) return {TIME_PER_MOVE_WHEN_SPENT, TIME_PER_MOVE_WHEN_SPENT};

  // An allocation of zero would mean no limit at all.
  const Milliseconds allocation = std::max(estimateTimeForMoving(format, moveNumber, left), 1ms);
  const Milliseconds withGrace = saturatingAdd(allocation, extraTime(format, moveNumber, left));
  return {allocation, std::max(std::min(withGrace, left - FLAG_MARGIN), SHORTEST_TIMEOUT)};
}

Milliseconds AI::estimateTimeForMoving(const ClockFormat& format, int moveNumber,
                                       Milliseconds left) {
  if (format.isConventional()) {
    return saturatingAdd(left, left) / (movesToGo(format, moveNumber) + 1);
  }
  const Milliseconds withIncrement = saturatingAdd(format.getIncrement(), shareOf(left));
  return withIncrement < left ? withIncrement : shareOf(left);
}

/// The grace that a depth under way gets beyond the allocation. A session's last two moves have
/// none to spare.
Milliseconds AI::extraTime(const ClockFormat& format, int moveNumber, Milliseconds left) {
  if (format.isConventional() && movesToGo(format, moveNumber) < 3) return 0ms;
  return shareOf(left);
}

}  // namespace zandrel
