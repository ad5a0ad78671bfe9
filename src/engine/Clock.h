#pragma once

#include "platform/Time.h"

namespace zandrel {

/// How long the engine has left. It cannot be paused, so the opponent's turns drain it too.
/// Only the main thread uses it.
class Clock {
 public:
  explicit Clock(Milliseconds amount) : amount_(amount) {}

  void set(Milliseconds amount) { *this = Clock(amount); }

  /// Negative once the time has run out.
  Milliseconds left() const { return saturatingAdd(amount_, setTime_ - now()); }

 private:
  Instant setTime_ = now();
  Milliseconds amount_;
};

}  // namespace zandrel
