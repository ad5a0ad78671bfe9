#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "position/ClockFormat.h"
#include "position/GameState.h"
#include "position/Move.h"

namespace zandrel {

/// Keeps a game's moves, refuses illegal ones and notices when it is over. It prints the result
/// itself, in the form that XBoard expects.
///
/// It has no lock of its own: the engine's lock guards the current game.
class Game {
 public:
  /// A run of this many reversible plies draws the game, unless the last of them mates.
  static constexpr int FIFTY_MOVES_IN_PLIES = 100;

  /// A game from the initial position, with 40 moves in five minutes.
  Game();

  /// Starts afresh from the given position, with 40 moves in twenty minutes. No result is declared,
  /// even if the position has no legal move.
  void setState(std::unique_ptr<GameState> state);

  /// Plays the legal move with exactly this coordinate text, and declares any result it brings.
  /// Answers false, changing nothing, if there is no such move or the game is over.
  bool doMove(std::string_view text);

  /// Takes back the last move, if there is one, and in any case puts the game back in play.
  void undo();

  /// Notes that the move just played was chosen for a mate that it should lead to. Taking the move
  /// back takes the note with it.
  void notePromisedMate() { turns_.back().promisedMate = true; }

  /// Whether such a move has been played from the present position, earlier in this game.
  bool wasMatePromisedHere() const;

  /// The side to move resigns, even if the game is over already.
  void resign();

  /// As in "1. e2e4 e7e5 2. g1f3 ", counted from the first move played, whoever played it.
  std::string getMoveHistoryString() const;

  /// Whoever makes moves on the position itself must take them all back.
  GameState& getCurrentState() { return *currentState_; }

  /// A copy, which later moves leave as it is.
  MoveList getLegalMoves() const { return legalMoves_; }

  const MoveList& getMoveStack() const { return moveStack_; }
  int getMoveNumber() const { return moveNumber_; }
  bool isGameOver() const { return gameOver_; }

  /// How far the game has come towards the 50-move draw, in plies.
  int getReversibleMovesCount() const { return reversibleMovesCount_; }

  const ClockFormat& getClockFormat() const { return clockFormat_; }
  void setClockFormat(const ClockFormat& format) { clockFormat_ = format; }

 private:
  /// What the record keeps beside a move.
  struct Turn {
    PositionHash positionBefore;
    int reversibleCountBefore;
    bool promisedMate = false;
  };

  Game(std::unique_ptr<GameState> state, const ClockFormat& format);

  void play(const Move& move);
  void declareAnyResult();
  void declareResult(std::string_view text);
  bool isWhiteToMove() const;

  std::unique_ptr<GameState> currentState_;
  MoveList legalMoves_;
  MoveList moveStack_;
  std::vector<Turn> turns_;  ///< One for each move of the stack.
  int reversibleMovesCount_ = 0;
  int moveNumber_ = 1;
  ClockFormat clockFormat_;
  bool gameOver_ = false;
};

}  // namespace zandrel
