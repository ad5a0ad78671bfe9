/*
 * Checks that a timer runs its task after the delay, drops it when destroyed earlier, and reports
 * an exception thrown by it.
 */
#include "platform/Timer.h"

#include <gtest/gtest.h>

#include <atomic>

#include "support/Capture.h"
#include "support/Waiting.h"

namespace zandrel {
namespace {

using namespace std::chrono_literals;

TEST(Timer, WaitsOutItsDelayUnlessCancelled) {
  std::atomic<bool> endlessFired = false;
  std::atomic<bool> shortFired = false;
  const Instant start = now();
  {
    // The longest delay must not overflow into a moment already past, and leaving the block must
    // not wait for it.
    const Timer endless(Milliseconds::max(), [&] { endlessFired = true; });
    const Timer brief(30ms, [&] { shortFired = true; });
    EXPECT_TRUE(eventually([&] { return shortFired.load(); }));
    EXPECT_GE(now() - start, 30ms);
  }
  EXPECT_FALSE(endlessFired);
}

TEST(Timer, ReportsAFailureOfItsTask) {
  std::atomic<bool> started = false;
  const std::string errors = errorOutputOf([&] {
    const Timer timer(0ms, [&] {
      started = true;
      throw std::out_of_range("planted");
    });
    // Without this wait the destructor could cancel the task before it began.
    EXPECT_TRUE(eventually([&] { return started.load(); }));
  });
  EXPECT_EQ(errors, "Out of range error: planted\n");
}

}  // namespace
}  // namespace zandrel
