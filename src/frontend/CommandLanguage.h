#pragma once

#include <string_view>

#include "frontend/CommunicationProtocol.h"

namespace zandrel {

/// The commands that the console and XBoard have in common. Each of the two adds its own words, and
/// words its own replies.
class CommandLanguage : public CommunicationProtocol {
 public:
  /// Throws std::out_of_range if a command lacks its argument, and whatever "perft" throws for a
  /// bad depth.
  void processCommand(std::string_view line) final;

 private:
  /// Carries out the line if it is a command of this language alone, and answers whether it was.
  virtual bool processOwnCommand(std::string_view line) = 0;

  virtual void reportIllegalMove() = 0;

  // A language may pass over these in silence.
  virtual void reportOneMoveReversed() {}
  virtual void reportTwoMovesReversed() {}
  virtual void reportInvalidTime() {}
  virtual void reportUnknownCommand() {}

  bool processPlainCommand(std::string_view line);
  bool processCommandWithArgument(std::string_view line);

  void go();
  void undo();
  void remove();
  void setBoard(std::string_view fen);
  void setDepth(std::string_view depth);
  void setLevel(std::string_view control);
  void setTime(std::string_view centiseconds);
  void playMove(std::string_view move);
};

}  // namespace zandrel
