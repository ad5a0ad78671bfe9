#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "position/Piece.h"
#include "position/Square.h"

namespace zandrel {

class GameState;

/// A move's squares and promotion, packed into 15 bits. No two moves of a position share one.
using MoveHash = std::int16_t;

/// The key of no move at all.
inline constexpr MoveHash NO_MOVE = 0x7fff;

/// One move, with all that is needed to make it and to take it back.
///
/// It points at the pieces of the GameState that it came from, and remembers that one's rights. So
/// it fits no copy, and fits the original only while that stands as it did then.
struct Move {
  enum class Castle : std::uint8_t { WK, WQ, BK, BQ };

  Move(const GameState& state, Square from, Square to, Piece* captured,
       std::optional<PieceType> promoteTo);
  Move(const GameState& state, Castle kind);

  /// The legal capture of the enemy piece on `target` by the least valuable attacker. Candidates
  /// are tried out on the position, which ends as it began.
  static std::optional<Move> getBestCapture(GameState& state, Square target);

  /// Coordinate text: e2e4, e7e8q, e1g1.
  std::string toString() const;

  MoveHash hash() const {
    const int promotionCode = promotion ? static_cast<int>(*promotion) : 0;
    return static_cast<MoveHash>((source * SQUARE_COUNT + dest) * 8 + promotionCode);
  }

  bool isCapture() const { return capturedPiece != nullptr; }

  Piece* capturedPiece;
  std::optional<PieceType> promotion;
  std::optional<Castle> castle;
  Square source;
  Square dest;

  // The castling rights that the move gives up. Making and unmaking it both flip them.
  bool toggleWK = false;
  bool toggleBK = false;
  bool toggleWQ = false;
  bool toggleBQ = false;

  Square oldEP;              ///< The en-passant square before the move.
  Square newEP = NO_SQUARE;  ///< The square that a double step passes over.
  bool viaEP = false;        ///< The move captures en passant.
};

using MoveList = std::vector<Move>;

template <>
constexpr auto values<Move::Castle>() {
  using enum Move::Castle;
  return std::array{WK, WQ, BK, BQ};
}

constexpr std::string_view toString(Move::Castle castle) {
  return std::array{"WK", "WQ", "BK", "BQ"}[ordinal(castle)];
}

}  // namespace zandrel
