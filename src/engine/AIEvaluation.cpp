// The static evaluation: material, placement, the bishop pair and doubled pawns.

#include <array>
#include <cstdint>

#include "engine/AI.h"

namespace zandrel {
namespace {

using enum PieceType;

constexpr int BISHOP_PAIR_BONUS = 50;
// Charged once per crowded file, not per extra pawn.
constexpr int DOUBLED_PAWNS_PENALTY = 40;

/// Whether this side has enough left to keep its opponent in the middle game.
bool canAttack(const GameState& state, Player side) {
  if (!state.squaresOf(side, QUEEN).empty()) return true;
  // Without a queen it takes two rooks and three minor pieces: two rooks, two knights and a bishop
  // suffice, but two rooks and two knights do not.
  const SquareSet minorPieces = state.squaresOf(side, KNIGHT) | state.squaresOf(side, BISHOP);
  return state.squaresOf(side, ROOK).hasMoreThan(1) && minorPieces.hasMoreThan(2);
}

int countDoubledFiles(SquareSet pawns) {
  std::array<std::int8_t, BOARD_WIDTH> pawnsByFile{};
  int doubledFiles = 0;
  for (const Square pawn : pawns) {
    // Counts a file only as its second pawn turns up, so three pawns on one file still make one
    // doubled file.
    if (++pawnsByFile[ordinal(fileOf(pawn))] == 2) ++doubledFiles;
  }
  return doubledFiles;
}

int scoreSide(const GameState& state, Player side) {
  // The opponent's material picks the tables, so the two sides may be scored by different ones. If
  // only Black has a queen and White cannot attack, White's pieces use the middle-game tables and
  // Black's the endgame ones.
  const AI::TableSet& tables =
      canAttack(state, opponent(side)) ? AI::piecePositionalScore : AI::endgamePositionalScore;

  int score = 0;
  for (const PieceType type : values<PieceType>()) {
    const AI::PieceSquareTable& table = *tables[side][type];
    for (const Square square : state.squaresOf(side, type)) {
      score += AI::pieceValue[type] + table[square];
    }
  }
  if (state.squaresOf(side, BISHOP).hasMoreThan(1)) score += BISHOP_PAIR_BONUS;
  return score - DOUBLED_PAWNS_PENALTY * countDoubledFiles(state.squaresOf(side, PAWN));
}

}  // namespace

// Swapping the side to move just flips the sign, which the search relies on when it negates the
// scores of replies.
int AI::evaluate(const GameState& state) {
  const Player mover = state.getActivePlayer();
  return scoreSide(state, mover) - scoreSide(state, opponent(mover));
}

}  // namespace zandrel
