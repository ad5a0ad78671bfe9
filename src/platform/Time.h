#pragma once

#include <chrono>

namespace zandrel {

using Milliseconds = std::chrono::milliseconds;

/// A reading of the steady clock, which setting the system's time does not move.
using Instant = std::chrono::time_point<std::chrono::steady_clock, Milliseconds>;

inline Instant now() { return std::chrono::floor<Milliseconds>(std::chrono::steady_clock::now()); }

}  // namespace zandrel
