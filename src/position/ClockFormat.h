#pragma once

#include <string>

#include "platform/Time.h"

namespace zandrel {

/// A game's time control. It only describes one: the engine's `Clock` does the timing.
class ClockFormat {
 public:
  /// A conventional control: so many moves in the base time.
  constexpr ClockFormat(int movesPerSession, Milliseconds baseTime)
      : movesPerSession_(movesPerSession), baseTime_(baseTime) {}

  /// An incremental control: the base time, and more for each move.
  constexpr ClockFormat(Milliseconds baseTime, Milliseconds increment)
      : baseTime_(baseTime), increment_(increment) {}

  int getMovesPerSession() const { return movesPerSession_; }
  Milliseconds getBaseTime() const { return baseTime_; }
  Milliseconds getIncrement() const { return increment_; }

  bool isConventional() const { return movesPerSession_ > 0; }

  std::string toString() const;

 private:
  int movesPerSession_ = 0;
  Milliseconds baseTime_;
  Milliseconds increment_{0};
};

}  // namespace zandrel
