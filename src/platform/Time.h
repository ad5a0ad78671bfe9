#pragma once

#include <chrono>

namespace zandrel {

using Milliseconds = std::chrono::milliseconds;

/// A reading of the steady clock, which setting the system's time does not move.
using Instant = std::chrono::time_point<std::chrono::steady_clock, Milliseconds>;

inline Instant now() { return std::chrono::floor<Milliseconds>(std::chrono::steady_clock::now()); }

/// The sum, or the nearest end of the range if it does not fit.
constexpr Milliseconds saturatingAdd(Milliseconds a, Milliseconds b) {
  if (b.count() > 0 && a > Milliseconds::max() - b) return Milliseconds::max();
  if (b.count() < 0 && a < Milliseconds::min() - b) return Milliseconds::min();
  return a + b;
}

}  // namespace zandrel
