#pragma once

#include <chrono>
#include <thread>

namespace zandrel {

/// How long a test waits for what should come at once. Only a failing test waits it out.
inline constexpr std::chrono::seconds PATIENCE(60);

/// Waits until the condition holds, and answers whether it did.
template <typename Condition>
[[nodiscard]] bool eventually(Condition holds) {
  const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
  while (!holds()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

}  // namespace zandrel
