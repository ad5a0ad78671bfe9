/*
 * Turns a position key into one slot number and uses it in five parallel arrays, so that an entry
 * is the set of elements at the same place in each. Storing overwrites the slot without looking at
 * what it held. Different keys can share a slot, so exists() compares the full key, and a reader
 * asks it before taking the other fields as belonging to its position.
 */
#include "engine/TranspositionTable.h"

#include <algorithm>

#include "engine/Score.h"

namespace zandrel {

// The capacity must be positive, because index() divides by it.
TranspositionTable::TranspositionTable(int capacity)
    : capacity_(static_cast<std::size_t>(capacity)),
      stateHash_(capacity_),
      score_(capacity_),
      depth_(capacity_),
      flag_(capacity_),
      bestMoveHash_(capacity_) {}

void TranspositionTable::store(const GameState& state, int depth, int score, Flag flag,
                               const Move* bestMove) {
  store(state.hash(), depth, score, flag, bestMove);
}

void TranspositionTable::store(PositionHash hash, int depth, int score, Flag flag,
                               const Move* bestMove) {
  const std::size_t slot = index(hash);
  stateHash_[slot].set(hash);
  depth_[slot].set(static_cast<std::int8_t>(depth));
  score_[slot].set(static_cast<std::int16_t>(score));
  flag_[slot].set(flag);
  bestMoveHash_[slot].set(bestMove ? bestMove->hash() : NO_MOVE);
}

void TranspositionTable::dropMateScores() {
  for (std::size_t slot = 0; slot < capacity_; ++slot) {
    // Changing the flag is enough: the key stays behind, but exists() rejects an empty slot.
    if (isMateScore(score_[slot].get())) flag_[slot].set(Flag::EMPTY);
  }
}

void TranspositionTable::prefetch(PositionHash hash) const {
  const std::size_t slot = index(hash);
  __builtin_prefetch(&stateHash_[slot]);
  __builtin_prefetch(&score_[slot]);
  __builtin_prefetch(&depth_[slot]);
  __builtin_prefetch(&flag_[slot]);
  __builtin_prefetch(&bestMoveHash_[slot]);
}

bool TranspositionTable::exists(PositionHash hash) const {
  const std::size_t slot = index(hash);
  return stateHash_[slot].get() == hash && flag_[slot].get() != Flag::EMPTY;
}

std::optional<Move> TranspositionTable::findBestMove(GameState& state) const {
  const PositionHash hash = state.hash();
  if (!exists(hash)) return std::nullopt;

  const MoveList moves = state.generateMoves();
  // Only the move's hash is stored, so the move itself is recovered from the generated list, which
  // still needs the legality check.
  const auto move = std::ranges::find(moves, getBestMoveHash(hash), &Move::hash);
  if (move == moves.end() || !state.isLegal(*move)) return std::nullopt;
  return *move;
}

std::size_t TranspositionTable::index(PositionHash hash) const {
  // Negated as an unsigned number, since the lowest key has no signed magnitude.
  const auto bits = static_cast<std::uint64_t>(hash);
  // With 1000 slots, the keys 2345 and -2345 both go to slot 345.
  const std::uint64_t magnitude = hash < 0 ? -bits : bits;
  return magnitude % capacity_;
}

}  // namespace zandrel
