#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <regex>
#include <string>

#include "process/EngineProcess.h"
#include "support/TemporaryDirectory.h"

namespace zandrel {

/// Replaces what depends on the clock by "#", in perft reports and both forms of thinking line.
inline std::string withoutTimings(const std::string& output) {
  static const std::regex CONSOLE(R"((time=|nps=)([0-9.E]+|Infinity|NaN)|[0-9.]+(s\t))");
  static const std::regex XBOARD(R"((^|\n)(\d+ -?\d+) \d+ )");
  return std::regex_replace(std::regex_replace(output, CONSOLE, "$1#$3"), XBOARD, "$1$2 # ");
}

/// Runs the program in an empty directory, and so without a book.
class ProcessFixture : public testing::Test {
 protected:
  struct Dialogue {
    std::string input;
    std::string output;
    std::string errors = {};
  };

  /// Gives each input to a new process, and checks all that it writes after starting up. Where the
  /// engine is to move, the input stays open until the last line expected has come.
  static void expectDialogues(std::initializer_list<Dialogue> dialogues) {
    for (const auto& [input, output, errors] : dialogues) {
      SCOPED_TRACE(input.substr(0, 300));
      EngineProcess engine;
      engine.readStartUp();
      engine.send(input);
      const bool moves = std::regex_search(output, std::regex("move (is: )?[a-h][1-8]"));
      const std::string early = moves ? engine.readThrough(lastLineOf(output)) : "";

      const EngineProcess::Ending ending = engine.finish();
      EXPECT_EQ(withoutTimings(early + ending.output), output);
      EXPECT_EQ(ending.errors, errors);
      EXPECT_EQ(ending.status, 0);
    }
  }

  TemporaryDirectory directory;

 private:
  static std::string lastLineOf(const std::string& text) {
    return text.substr(text.rfind('\n', text.size() - 2) + 1);
  }
};

}  // namespace zandrel
