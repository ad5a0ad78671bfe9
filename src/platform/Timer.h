#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>

#include "platform/Thread.h"
#include "platform/Time.h"

namespace zandrel {

/// Runs one task on a thread of its own after a delay.
///
/// cancel() never waits, so it may be called from the task itself, or while holding a lock that the
/// task needs. The destructor cancels and does wait, as that of `Thread` does.
class Timer {
 public:
  Timer(Milliseconds delay, std::function<void()> task);
  ~Timer() { cancel(); }

  /// Drops the task, unless it is under way already.
  void cancel();

 private:
  void run();

  const std::chrono::steady_clock::time_point deadline_;
  const std::function<void()> task_;
  std::mutex mutex_;
  std::condition_variable wakeUp_;
  bool cancelled_ = false;
  Thread thread_;  ///< Last, so that all it uses is built before it and outlives it.
};

}  // namespace zandrel
