#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "position/GameState.h"

namespace zandrel {

inline constexpr const char* INITIAL = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";

/// Castling on both sides, pins and many captures.
inline constexpr const char* MIDDLE_GAME =
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -";

/// White has more than 256 moves.
inline constexpr const char* MANY_QUEENS = "QQQQQQQQ/Q6Q/Q6Q/Q6Q/Q6Q/Q6Q/Q6Q/QQQQQQQQ w - -";

/// Each side has one legal move, for ever.
inline constexpr const char* ALL_FORCED = "k1b5/1p1p4/1P1P4/8/8/4p1p1/4P1P1/5B1K w - -";

/// Black's only move allows mate.
inline constexpr const char* LOST = "7k/8/6K1/8/8/8/8/R7 b - -";

inline constexpr const char* STALEMATE = "7k/8/6Q1/8/8/8/8/K7 b - -";

/// White mates by a1a8.
inline constexpr const char* MATE_IN_ONE = "6k1/5ppp/8/8/8/8/8/R3K3 w - -";

/// The generated move with this text.
inline Move moveNamed(const GameState& state, std::string_view text) {
  const MoveList moves = state.generateMoves();
  const auto move = std::ranges::find(moves, text, &Move::toString);
  if (move == moves.end()) throw std::invalid_argument("no move " + std::string(text));
  return *move;
}

}  // namespace zandrel
