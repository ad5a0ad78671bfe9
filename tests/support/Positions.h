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

/// The generated move with this text.
inline Move moveNamed(const GameState& state, std::string_view text) {
  const MoveList moves = state.generateMoves();
  const auto move = std::ranges::find(moves, text, &Move::toString);
  if (move == moves.end()) throw std::invalid_argument("no move " + std::string(text));
  return *move;
}

}  // namespace zandrel
