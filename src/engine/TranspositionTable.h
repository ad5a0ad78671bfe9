#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "position/GameState.h"
#include "position/Move.h"
#include "position/Zobrist.h"

namespace zandrel {

/// Search results by position key: one entry of 14 bytes per slot, always replaced. Entries outlive
/// their search and their game; nothing but dropMateScores() empties a slot.
///
/// It has no lock. A stopped search may still store while its successor runs, so a slot can hold
/// the fields of two stores. That can cost a score, but never safety, as long as a stored move is
/// looked for among the position's own moves before it is used.
class TranspositionTable {
 public:
  /// What a stored score says about the true one.
  enum class Flag : std::int8_t { EMPTY, UPPER_BOUND, EXACT, LOWER_BOUND };

  explicit TranspositionTable(int capacity);

  /// The depth is cut to 8 bits and the score to 16. `bestMove` may be null.
  void store(const GameState& state, int depth, int score, Flag flag, const Move* bestMove);

  /// The same, for a caller that has the position's key at hand.
  void store(PositionHash hash, int depth, int score, Flag flag, const Move* bestMove);

  /// Empties every slot that holds a mate score, for either side. It walks the whole table.
  void dropMateScores();

  /// Starts fetching the key's slot from memory, all five elements at once. Waiting for them is
  /// a search's largest single cost.
  void prefetch(PositionHash hash) const;

  bool exists(PositionHash hash) const;

  // These read the key's slot, whichever position it holds.
  MoveHash getBestMoveHash(PositionHash hash) const { return bestMoveHash_[index(hash)].get(); }
  std::int16_t getScore(PositionHash hash) const { return score_[index(hash)].get(); }
  std::int8_t getDepth(PositionHash hash) const { return depth_[index(hash)].get(); }
  Flag getFlag(PositionHash hash) const { return flag_[index(hash)].get(); }

  /// The move stored for this very position, if there is one and it is legal.
  std::optional<Move> findBestMove(GameState& state) const;

  int size() const { return static_cast<int>(capacity_); }

 private:
  /// Read and written whole, in no particular order: a plain load or store on common processors.
  template <typename Value>
  class Element {
   public:
    Value get() const { return value_.load(std::memory_order_relaxed); }
    void set(Value value) { value_.store(value, std::memory_order_relaxed); }

   private:
    std::atomic<Value> value_{};
  };

  std::size_t index(PositionHash hash) const;

  const std::size_t capacity_;
  std::vector<Element<PositionHash>> stateHash_;
  std::vector<Element<std::int16_t>> score_;
  std::vector<Element<std::int8_t>> depth_;
  std::vector<Element<Flag>> flag_;
  std::vector<Element<MoveHash>> bestMoveHash_;
};

}  // namespace zandrel
