#pragma once

#include <random>

namespace zandrel {

/// A new generator of 64-bit values, seeded from the clock.
std::mt19937_64 clockSeededGenerator();

/// A uniform value in [0, 1) from the process's one source. Any thread may draw.
double uniformRandom();

}  // namespace zandrel
