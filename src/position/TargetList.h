#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "position/Square.h"

namespace zandrel {

/// The squares that one kind of step reaches from one square of an empty board, in a fixed order.
class TargetList {
 public:
  constexpr void add(Square target) {
    targets_[size_++] = target;
    set_.flip(target);
  }

  constexpr const Square* begin() const { return targets_.data(); }
  constexpr const Square* end() const { return targets_.data() + size_; }

  /// The same squares, for asking about all of them at once.
  constexpr SquareSet asSet() const { return set_; }

 private:
  SquareSet set_;
  std::array<Square, 8> targets_{};
  std::uint8_t size_ = 0;
};

using TargetTable = PerSquare<TargetList>;

/// The directions in which one kind of piece slides.
using Rays = std::span<const TargetTable* const>;

/// The rules from which the compiler works out the tables of `Moves`.
namespace geometry {

/// A displacement towards file h and towards rank 8.
struct Step {
  int files;
  int ranks;
};

/// Where the step leads, or NO_SQUARE if it leaves the board.
constexpr Square follow(Square square, Step step) {
  const int file = fileOf(square) + step.files;
  const int row = square / BOARD_WIDTH - step.ranks;
  const bool onBoard = file >= 0 && file < BOARD_WIDTH && row >= 0 && row < BOARD_WIDTH;
  return onBoard ? static_cast<Square>(row * BOARD_WIDTH + file) : NO_SQUARE;
}

/// Each of the steps, taken once.
constexpr TargetTable steps(std::initializer_list<Step> choices) {
  TargetTable table{};
  for (Square square = 0; square < SQUARE_COUNT; ++square) {
    for (const Step step : choices) {
      if (const Square target = follow(square, step); target != NO_SQUARE) {
        table[square].add(target);
      }
    }
  }
  return table;
}

/// One step, repeated up to the edge.
constexpr TargetTable ray(Step step) {
  TargetTable table{};
  for (Square square = 0; square < SQUARE_COUNT; ++square) {
    for (Square target = follow(square, step); target != NO_SQUARE; target = follow(target, step)) {
      table[square].add(target);
    }
  }
  return table;
}

/// One step forward, and from the pawns' home rank a second one.
constexpr TargetTable pushes(Step forward, int homeRank) {
  TargetTable table = steps({forward});
  for (int file = 0; file < BOARD_WIDTH; ++file) {
    const auto home = static_cast<Square>((BOARD_WIDTH - homeRank) * BOARD_WIDTH + file);
    table[home].add(follow(follow(home, forward), forward));
  }
  return table;
}

}  // namespace geometry
}  // namespace zandrel
