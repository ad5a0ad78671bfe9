#pragma once

#include "platform/Time.h"

namespace zandrel {

/// The engine's thinking time: a countdown that runs from the moment it is set, whoever is to move.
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
