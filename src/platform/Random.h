#pragma once

#include <random>

namespace zandrel {

/// A new generator of 64-bit values, seeded from the clock.
std::mt19937_64 clockSeededGenerator();

}  // namespace zandrel
