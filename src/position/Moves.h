#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "position/Square.h"
#include "position/TargetList.h"

namespace zandrel {

/// Where each kind of piece can step from each square, and the names of the squares.
///
/// Moves are generated in the order of these tables, and the search's results depend on that order.
class Moves {
 public:
  Moves() = delete;

  static constexpr TargetTable king =
      geometry::steps({{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}});
  static constexpr TargetTable knight =
      geometry::steps({{-2, 1}, {-2, -1}, {2, -1}, {2, 1}, {-1, 2}, {-1, -2}, {1, -2}, {1, 2}});

  static constexpr TargetTable pawnW = geometry::pushes({0, 1}, 2);
  static constexpr TargetTable pawnB = geometry::pushes({0, -1}, 7);
  static constexpr TargetTable pawnWX = geometry::steps({{-1, 1}, {1, 1}});
  static constexpr TargetTable pawnBX = geometry::steps({{-1, -1}, {1, -1}});

  static constexpr TargetTable north = geometry::ray({0, 1});
  static constexpr TargetTable east = geometry::ray({1, 0});
  static constexpr TargetTable south = geometry::ray({0, -1});
  static constexpr TargetTable west = geometry::ray({-1, 0});
  static constexpr TargetTable northWest = geometry::ray({-1, 1});
  static constexpr TargetTable northEast = geometry::ray({1, 1});
  static constexpr TargetTable southEast = geometry::ray({1, -1});
  static constexpr TargetTable southWest = geometry::ray({-1, -1});

  static constexpr std::array rook{&north, &east, &south, &west};
  static constexpr std::array bishop{&northWest, &northEast, &southEast, &southWest};
  static constexpr std::array queen{&north,     &east,      &south,     &west,
                                    &northWest, &northEast, &southEast, &southWest};

  // The conversions trust their callers to name a square of the board.

  static constexpr int toRank(Square square) { return BOARD_WIDTH - square / BOARD_WIDTH; }

  static constexpr Square toIndex(char file, int rank) {
    return static_cast<Square>(file - 'a' + (BOARD_WIDTH - rank) * BOARD_WIDTH);
  }

  /// From a name such as "e4". Throws std::out_of_range if it is empty, and NumberFormatException
  /// if its rank is no number.
  static Square toIndex(std::string_view name);

  static std::string toCoOrdinate(Square square);
};

}  // namespace zandrel
