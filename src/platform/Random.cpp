#include "platform/Random.h"

#include <chrono>
#include <cstdint>

namespace zandrel {

std::mt19937_64 clockSeededGenerator() {
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  return std::mt19937_64(static_cast<std::uint64_t>(ticks));
}

}  // namespace zandrel
