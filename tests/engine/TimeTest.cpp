/*
 * Checks how AI::planTime turns the time left into an allocation and a timeout, and that Clock
 * counts on below zero. The planning cases are arithmetic on milliseconds; the clock case lets
 * real time pass.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/AI.h"
#include "engine/Clock.h"
#include "support/Waiting.h"

namespace zandrel {
namespace {

using namespace std::chrono_literals;

TEST(TimePlan, FollowsTheControlAndNeverOverrunsTheClock) {
  const ClockFormat session(40, 5min);
  const ClockFormat incremental(5min, 3s);
  constexpr std::int64_t MAX = INT64_MAX;
  // With 40 moves to a session, move 38 has three to go, and 3000 equals 2 * 6000 / (3 + 1); its
  // timeout adds 6000 / 20 = 300. Move 41 opens the next session and expects the same plan as move
  // 1.
  const struct {
    ClockFormat format;
    int moveNumber;
    std::int64_t left;
    std::int64_t allocation;
    std::int64_t timeout;
  } cases[] = {
      {session, 1, 300'000, 14'634, 29'634},
      {session, 38, 6000, 3000, 3300},
      {session, 39, 6000, 4000, 4000},
      {session, 41, 300'000, 14'634, 29'634},
      {incremental, 1, 300'000, 18'000, 33'000},
      {incremental, 1, 3000, 150, 300},
      // The timer fires before the flag falls.
      {session, 40, 6000, 6000, 5950},
      {incremental, 1, 3200, 3160, 3150},
      // Next to no time, and none.
      {session, 40, 60, 60, 20},
      {session, 1, 10, 1, 20},
      {session, 1, 0, 1000, 1000},
      {incremental, 1, INT64_MIN, 1000, 1000},
      // Nothing overflows.
      {session, 40, MAX, MAX / 2, MAX / 2},
      {ClockFormat(INT_MAX, 0ms), 1, 2000, 1, 101},
      {ClockFormat(0ms, Milliseconds::max()), 1, 2000, 100, 200},
      {ClockFormat(0ms, Milliseconds(MAX - MAX / 20 - 1)), 1, MAX, MAX - 1, MAX - 50},
  };
  for (const auto& [format, moveNumber, left, allocation, timeout] : cases) {
    const AI::TimePlan plan = AI::planTime(format, moveNumber, Milliseconds(left));
    EXPECT_EQ(plan.allocation.count(), allocation) << "move " << moveNumber << ", left " << left;
    EXPECT_EQ(plan.timeout.count(), timeout) << "move " << moveNumber << ", left " << left;
  }
}

TEST(Clock, RunsOnBelowZeroWithoutWrapping) {
  // Made first, so time has passed for it once the other clock is below zero. A plain subtraction
  // from the minimum would wrap round to a positive value.
  const Clock lowest(Milliseconds::min());
  const Clock clock(2ms);
  EXPECT_TRUE(eventually([&] { return clock.left() < 0ms; }));
  EXPECT_EQ(lowest.left(), Milliseconds::min());
}

}  // namespace
}  // namespace zandrel
