#pragma once

#include "frontend/CommandLanguage.h"

namespace zandrel {

/// The language for a person at the console.
class CommandLine : public CommandLanguage {
 public:
  void showThinking(int depth, int selectiveDepth, int score, int elapsedMs, std::int64_t nodes,
                    std::int64_t evaluations, std::string_view principalVariation) override;
  void notify(std::string_view text) override;
  void error(std::string_view text) override;
  void AIMove(std::string_view move) override;

  /// Draws the current position, with White at the bottom.
  static void printBoard();

 private:
  bool processOwnCommand(std::string_view line) override;
  void reportIllegalMove() override;
  void reportOneMoveReversed() override;
  void reportTwoMovesReversed() override;
  void reportInvalidTime() override;
  void reportUnknownCommand() override;
};

}  // namespace zandrel
