#include "platform/Timer.h"

#include <algorithm>
#include <utility>

namespace zandrel {
namespace {

/// As good as never, yet far from overflowing a clock that counts nanoseconds.
constexpr Milliseconds LONGEST_DELAY = std::chrono::years(100);

}  // namespace

Timer::Timer(Milliseconds delay, std::function<void()> task)
    : deadline_(std::chrono::steady_clock::now() + std::clamp(delay, {}, LONGEST_DELAY)),
      task_(std::move(task)),
      thread_("Timer", [this] { run(); }) {}

void Timer::cancel() {
  const std::scoped_lock lock(mutex_);
  cancelled_ = true;
  wakeUp_.notify_one();
}

void Timer::run() {
  std::unique_lock lock(mutex_);
  if (wakeUp_.wait_until(lock, deadline_, [this] { return cancelled_; })) return;
  lock.unlock();
  task_();
}

}  // namespace zandrel
