#pragma once

#include <array>

#include "position/Move.h"
#include "position/Moves.h"
#include "position/Piece.h"

namespace zandrel {

/// All that differs between the two colours, so that each rule of chess is written once.
struct SideRules {
  const TargetTable& pawnPushes;
  const TargetTable& pawnCaptures;
  int forward;        ///< What one step of a pawn adds to its square.
  int enPassantRank;  ///< Where its pawns land when they capture en passant.
  int promotionRank;
  std::array<Move::Castle, 2> castles;
};

inline constexpr PerPlayer<SideRules> SIDE_RULES{{{
    {Moves::pawnW, Moves::pawnWX, -BOARD_WIDTH, 6, 8, {Move::Castle::WK, Move::Castle::WQ}},
    {Moves::pawnB, Moves::pawnBX, +BOARD_WIDTH, 3, 1, {Move::Castle::BK, Move::Castle::BQ}},
}}};

/// The square from which a pawn of `player` would step onto `square`.
constexpr Square squareBehind(Player player, Square square) {
  return shifted(square, -SIDE_RULES[player].forward);
}

/// The squares from which a pawn of `player` would capture on `target`.
constexpr const TargetList& pawnAttackOrigins(Player player, Square target) {
  return SIDE_RULES[opponent(player)].pawnCaptures[target];
}

constexpr bool promotesOn(Player player, Square square) {
  return Moves::toRank(square) == SIDE_RULES[player].promotionRank;
}

struct CastlePath {
  Square kingFrom;
  Square kingTo;
  Square rookFrom;
  Square rookTo;
};

inline constexpr KeyedArray<Move::Castle, CastlePath, 4> CASTLE_PATHS{{{
    {60, 62, 63, 61},  // WK: e1g1, h1f1
    {60, 58, 56, 59},  // WQ: e1c1, a1d1
    {4, 6, 7, 5},      // BK: e8g8, h8f8
    {4, 2, 0, 3},      // BQ: e8c8, a8d8
}}};

}  // namespace zandrel
