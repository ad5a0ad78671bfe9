#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/Book.h"
#include "engine/Clock.h"
#include "engine/TranspositionTable.h"
#include "platform/Time.h"
#include "position/ClockFormat.h"
#include "position/GameState.h"

namespace zandrel {

class Search;
class Timer;

/// The engine's controller: it decides when to move, and owns the threads that think and keep time.
///
/// Its re-entrant lock guards the current search, that search's timer and the current game. The
/// operations take it themselves; the command loop holds it around every command as well.
///
/// Stopping a thread only signals it, for the thread may be the caller, or be waiting for the
/// caller's lock. The main thread collects stopped threads later, with joinStoppedThreads().
class AI {
 public:
  using PieceSquareTable = PerSquare<int>;
  using TableSet = PerPlayer<PerPieceType<const PieceSquareTable*>>;

  /// The time for one move.
  struct TimePlan {
    Milliseconds allocation;  ///< What the search plans its depths by. Always positive.
    Milliseconds timeout;     ///< When the timer forces the move.
  };

  /// Builds the table and loads the book, saying so on standard output. The game must exist.
  AI();
  ~AI();

  [[nodiscard]] std::unique_lock<std::recursive_mutex> lock() { return std::unique_lock(mutex_); }

  void resetModes();

  /// The depth limit of searches yet to start. Any value is taken.
  void setSearchDepth(int depth) { searchDepth_ = depth; }

  /// Makes it the engine's turn, and clears `force`. A book move or a ponder hit may be played
  /// before this returns; otherwise the move comes later, from another thread. Main thread only.
  void go();

  /// Ends the current timed search with its best move so far, or by resigning. A ponder search is
  /// left alone.
  void moveNow();

  /// moveNow(), provided that this search is still the current one.
  void moveNowFor(const Search& search);

  /// Null if there is none. Ask, and use the answer, only under the lock.
  const Search* getCurrentSearch() const { return search_.get(); }

  /// Stops the current search and its timer, without waiting for either.
  void destroyThreads();

  /// Waits for the threads stopped so far. Main thread only, and never under the lock.
  void joinStoppedThreads();

  static TimePlan planTime(const ClockFormat& format, int moveNumber, Milliseconds left);

  /// The static score of the position for the side to move, in centipawns.
  static int evaluate(const GameState& state);

  static constexpr PerPieceType<int> pieceValue{{100, 320, 330, 500, 900, 0}};

  static const PieceSquareTable pawnWPositionalScore, pawnBPositionalScore;
  static const PieceSquareTable pawnWEndgameScore, pawnBEndgameScore;
  static const PieceSquareTable knightPositionalScore;
  static const PieceSquareTable bishopPositionalScore;
  static const PieceSquareTable rookWPositionalScore, rookBPositionalScore;
  static const PieceSquareTable queenPositionalScore;
  static const PieceSquareTable kingWPositionalScore, kingBPositionalScore;
  static const PieceSquareTable kingWEndgameScore, kingBEndgameScore;
  static const TableSet piecePositionalScore, endgamePositionalScore;

  TranspositionTable transpositionTable;
  Clock clock{Milliseconds(0)};
  std::atomic<bool> post;    ///< Report each completed depth.
  std::atomic<bool> force;   ///< Do not answer the user's moves.
  std::atomic<bool> ponder;  ///< Think on the opponent's time.

 private:
  static constexpr int DEFAULT_SEARCH_DEPTH = 12;

  static Milliseconds estimateTimeForMoving(const ClockFormat& format, int moveNumber,
                                            Milliseconds left);
  static Milliseconds extraTime(const ClockFormat& format, int moveNumber, Milliseconds left);

  // These are called under the lock.
  bool playBookMove();
  std::optional<std::string> bookMoveFrom(const GameState& state) const;
  void breakMateCircle();
  bool isSearching(const GameState& state) const;
  void takeOverSearch(const TimePlan& plan);
  void startPondering();
  void startSearch(const GameState& state, Milliseconds searchTime);
  void startTimer(Milliseconds delay);
  void cancelTimer();

  std::atomic<int> searchDepth_ = DEFAULT_SEARCH_DEPTH;
  const std::optional<Book> book_;

  std::recursive_mutex mutex_;
  std::shared_ptr<Search> search_;
  std::unique_ptr<Timer> timer_;
  std::vector<std::shared_ptr<Search>> stoppedSearches_;
  std::vector<std::unique_ptr<Timer>> stoppedTimers_;
};

}  // namespace zandrel
