#pragma once

#include "frontend/CommandLanguage.h"

namespace zandrel {

/// The engine's side of the XBoard protocol, version 2. Commands that it does not know are ignored.
class XBoard : public CommandLanguage {
 public:
  /// From here on the process ignores SIGINT, which the front end sends between moves.
  XBoard();

  void showThinking(int depth, int selectiveDepth, int score, int elapsedMs, std::int64_t nodes,
                    std::int64_t evaluations, std::string_view principalVariation) override;
  void notify(std::string_view text) override;
  void error(std::string_view text) override;
  void AIMove(std::string_view move) override;

 private:
  bool processOwnCommand(std::string_view line) override;
  void reportIllegalMove() override;
};

}  // namespace zandrel
