#pragma once

#include <bit>
#include <cstdint>

#include "platform/KeyedArray.h"

namespace zandrel {

/// Squares are numbered as a diagram is read: a8 is 0, h8 is 7, a1 is 56 and h1 is 63.
using Square = std::int8_t;

inline constexpr Square NO_SQUARE = -1;
inline constexpr int BOARD_WIDTH = 8;
inline constexpr int SQUARE_COUNT = BOARD_WIDTH * BOARD_WIDTH;

template <typename Value>
using PerSquare = KeyedArray<Square, Value, SQUARE_COUNT>;

/// 0 for file a, 7 for file h.
constexpr int fileOf(Square square) { return square % BOARD_WIDTH; }

constexpr Square shifted(Square square, int offset) { return static_cast<Square>(square + offset); }

/// A set of squares, one bit each. A range-for visits them from a8 to h1.
class SquareSet {
 public:
  class Iterator {
   public:
    constexpr explicit Iterator(std::uint64_t bits) : bits_(bits) {}
    constexpr Square operator*() const { return static_cast<Square>(std::countr_zero(bits_)); }
    constexpr void operator++() { bits_ = withoutFirst(bits_); }
    bool operator==(const Iterator&) const = default;

   private:
    std::uint64_t bits_;
  };

  constexpr SquareSet() = default;

  constexpr bool empty() const { return bits_ == 0; }
  constexpr bool contains(Square square) const { return (bits_ & bit(square)) != 0; }
  constexpr bool intersects(SquareSet other) const { return (bits_ & other.bits_) != 0; }

  /// Cheaper than counting, for which a portable build has no instruction.
  constexpr bool hasMoreThan(int count) const {
    std::uint64_t rest = bits_;
    for (int i = 0; i < count; ++i) rest = withoutFirst(rest);
    return rest != 0;
  }

  /// Adds a square that is absent, or removes one that is present.
  constexpr void flip(Square square) { bits_ ^= bit(square); }

  constexpr SquareSet operator|(SquareSet other) const { return SquareSet(bits_ | other.bits_); }

  constexpr Iterator begin() const { return Iterator(bits_); }
  static constexpr Iterator end() { return Iterator(0); }

 private:
  constexpr explicit SquareSet(std::uint64_t bits) : bits_(bits) {}

  static constexpr std::uint64_t bit(Square square) { return std::uint64_t{1} << square; }
  static constexpr std::uint64_t withoutFirst(std::uint64_t bits) { return bits & (bits - 1); }

  std::uint64_t bits_ = 0;
};

}  // namespace zandrel
