#pragma once

#include <gtest/gtest.h>

#include <string>

namespace zandrel {

/// What the process writes on standard output while the action runs.
template <typename Action>
std::string outputOf(Action action) {
  testing::internal::CaptureStdout();
  action();
  return testing::internal::GetCapturedStdout();
}

/// The same for standard error.
template <typename Action>
std::string errorOutputOf(Action action) {
  testing::internal::CaptureStderr();
  action();
  return testing::internal::GetCapturedStderr();
}

}  // namespace zandrel
