#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Thread.h"
#include "platform/Time.h"
#include "position/GameState.h"

namespace zandrel {

class AI;
class TranspositionTable;

/// One search of one position, on a thread of its own and on a copy of its own: fail-soft
/// alpha-beta, deepened one ply at a time. When the deepening ends by itself, the search asks the
/// engine to move.
///
/// While it runs, other threads may read its results, give it time and interrupt it. The destructor
/// joins the thread, so the engine keeps a search that it has stopped until it may safely wait.
class Search {
 public:
  /// The `searchTime` of a ponder search.
  static constexpr Milliseconds NO_TIME_LIMIT{-1};

  /// No search goes deeper, whatever its limit: where every move is forced, nothing else ends it.
  static constexpr int DEPTH_CEILING = 100;

  /// Neither limit can cut the search short of one ply, which it needs to have a move at all.
  Search(AI& ai, const GameState& state, int maxDepth, Milliseconds searchTime);

  /// Starts the thread that calls run().
  void start();
  void run();

  /// Makes the search end, without a word, at its next node. It does not wait for that.
  void interrupt() { interrupted_ = true; }

  /// Whether the deepening has ended by itself. Ask only under the engine's lock.
  bool isFinished() const { return finished_; }

  /// The key of the position searched.
  PositionHash hash() const { return hash_; }

  /// The result of the last completed depth. The move is legal, or null if there is none yet.
  const Move* getBestMoveSoFar() const { return bestMoveSoFar_; }
  int getBestScoreSoFar() const { return bestScoreSoFar_; }

  bool isTimed() const { return searchTime_.load().count() > 0; }
  void setSearchTime(Milliseconds searchTime) { searchTime_ = searchTime; }
  Milliseconds getElapsedTime() const { return now() - startTime_.load(); }

  /// Whether another depth is affordable.
  bool enoughTimeLeft(Milliseconds elapsed) const;

 private:
  /// Unwinds the recursion of a search that has been told to stop.
  struct Interrupted {};

  void deepen();
  void publishResult(int score);
  void reportThinking(int depth, Milliseconds elapsed);
  std::string pvString(int depth);

  int search(int alpha, int beta, int depth);
  bool tableAnswers(PositionHash key, int alpha, int beta, int depth) const;
  int searchMoves(PositionHash key, const MoveList& moves, int alpha, int beta, int depth);
  int scoreLeaf(PositionHash key);
  int scoreWithoutMoves(PositionHash key);
  int recaptureScore(Square square);

  bool enter(const Move& move);
  void leave();
  int ply() const { return static_cast<int>(currentVariation_.size()); }

  AI& ai_;
  TranspositionTable& table_;
  const PositionHash hash_;
  const int maxDepth_;

  // The search thread's own.
  GameState state_;
  MoveList currentVariation_;
  std::array<MoveList, DEPTH_CEILING> movesByPly_;  ///< Reused, so that nodes do not allocate.
  std::int64_t nodeCount_ = 0;
  std::int64_t evalCount_ = 0;
  int deepestPly_ = 0;
  int deepestQPly_ = 0;

  // Shared with other threads.
  const MoveList rootMoves_;
  std::atomic<const Move*> bestMoveSoFar_ = nullptr;  ///< Points into rootMoves_.
  std::atomic<int> bestScoreSoFar_ = 0;
  std::atomic<Milliseconds> searchTime_;
  std::atomic<Instant> startTime_ = now();
  std::atomic<bool> interrupted_ = false;
  bool finished_ = false;

  std::optional<Thread> thread_;  ///< Last, so that it is joined before anything else goes.
};

}  // namespace zandrel
