/*
 * Checks that lines written by two threads at once come out whole.
 */
#include "platform/Output.h"

#include <gtest/gtest.h>

#include <sstream>
#include <thread>

#include "support/Capture.h"

namespace zandrel {
namespace {

TEST(Output, LinesOfDifferentThreadsNeverMix) {
  const std::string first(10000, 'a');
  const std::string second(10000, 'b');
  const auto repeat = [](const std::string& text) {
    for (int i = 0; i < 200; ++i) writeLine(text);
  };
  std::istringstream output(outputOf([&] {
    std::thread other(repeat, first);
    repeat(second);
    // Joined inside the capture, so that the lines of both threads are in the output before it is
    // examined: 2 * 200 = 400.
    other.join();
  }));

  int wholeLines = 0;
  for (std::string line; std::getline(output, line);) wholeLines += line == first || line == second;
  EXPECT_EQ(wholeLines, 400);
}

}  // namespace
}  // namespace zandrel
