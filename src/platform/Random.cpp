#include "platform/Random.h"

#include <chrono>
#include <cstdint>
#include <mutex>

namespace zandrel {

std::mt19937_64 clockSeededGenerator() {
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  return std::mt19937_64(static_cast<std::uint64_t>(ticks));
}

double uniformRandom() {
  static std::mutex mutex;
  static std::mt19937_64 generator = clockSeededGenerator();
  const std::scoped_lock lock(mutex);
  // A double holds 53 bits. Any more could round up to 1.
  return static_cast<double>(generator() >> 11) * 0x1p-53;
}

}  // namespace zandrel
