// The piece-square tables of the evaluation, each laid out as a diagram with White at the bottom.

#include "engine/AI.h"

namespace zandrel {
namespace {

/// The table as seen from the other side of the board: same file, opposite rank.
constexpr AI::PieceSquareTable mirrored(const AI::PieceSquareTable& table) {
  // Equals 64 - 8 = 56, binary 111000: the three bits of a square's index that hold its row. The
  // low three bits hold the file.
  constexpr int ROW_BITS = SQUARE_COUNT - BOARD_WIDTH;
  AI::PieceSquareTable mirror{};
  for (Square square = 0; square < SQUARE_COUNT; ++square) {
    // Flipping the row bits keeps the file: square 12 (row 1, column 4) reads square 52 (row 6,
    // column 4). Mirroring twice gives the original table back.
    mirror[square] = table[static_cast<Square>(square ^ ROW_BITS)];
  }
  return mirror;
}

}  // namespace

// clang-format off
constexpr AI::PieceSquareTable AI::pawnWPositionalScore{{
      0,   0,   0,   0,   0,   0,   0,   0,
     50,  50,  50,  50,  50,  50,  50,  50,
     10,  10,  20,  30,  30,  20,  10,  10,
      5,   5,  10,  25,  25,  10,   5,   5,
      0,   0,   0,  20,  20,   0,   0,   0,
      5,  -5, -10,   0,   0, -10,  -5,   5,
      5,  10,  10, -20, -20,  10,  10,   5,
      0,   0,   0,   0,   0,   0,   0,   0,
}};

// Each step forward gains on every file, from -10 on the second rank to 60 on the seventh, so
// pawns are drawn towards promotion. The rows of zeros are the ranks where no pawn can stand.
constexpr AI::PieceSquareTable AI::pawnWEndgameScore{{
      0,   0,   0,   0,   0,   0,   0,   0,
     60,  60,  60,  60,  60,  60,  60,  60,
     40,  40,  40,  40,  40,  40,  40,  40,
     30,  30,  30,  30,  30,  30,  30,  30,
     10,  10,  10,  15,  15,  10,  10,  10,
     -5,  -5,  -5,  -5,  -5,  -5,  -5,  -5,
    -10, -10, -10, -10, -10, -10, -10, -10,
      0,   0,   0,   0,   0,   0,   0,   0,
}};

// Serves both colours in both phases. A knight in the centre is worth 70 more than one in a
// corner. Because Black shares the diagram as it stands, a black knight on e7 gets 0 where a white
// one on e2 gets 5.
constexpr AI::PieceSquareTable AI::knightPositionalScore{{
    -50, -40, -30, -30, -30, -30, -40, -50,
    -40, -20,   0,   0,   0,   0, -20, -40,
    -30,   0,  10,  15,  15,  10,   0, -30,
    -30,   5,  15,  20,  20,  15,   5, -30,
    -30,   0,  15,  20,  20,  15,   0, -30,
    -30,   5,  10,  15,  15,  10,   5, -30,
    -40, -20,   0,   5,   5,   0, -20, -40,
    -50, -40, -30, -30, -30, -30, -40, -50,
}};

// Also shared by both colours and phases: a white bishop on g2 gets 5, but a black one on g7 gets
// 0.
constexpr AI::PieceSquareTable AI::bishopPositionalScore{{
    -20, -10, -10, -10, -10, -10, -10, -20,
    -10,   0,   0,   0,   0,   0,   0, -10,
    -10,   0,   5,  10,  10,   5,   0, -10,
    -10,   5,   5,  10,  10,   5,   5, -10,
    -10,   0,  10,  10,  10,  10,   0, -10,
    -10,  10,  10,  10,  10,  10,  10, -10,
    -10,   5,   0,   0,   0,   0,   5, -10,
    -20, -10, -10, -10, -10, -10, -10, -20,
}};

// Used in the middle game only. It favours the seventh rank and the centre of the first: going
// from a1 to d1 gains 5.
constexpr AI::PieceSquareTable AI::rookWPositionalScore{{
      0,   0,   0,   0,   0,   0,   0,   0,
      5,  10,  10,  10,  10,  10,  10,   5,
     -5,   0,   0,   0,   0,   0,   0,  -5,
     -5,   0,   0,   0,   0,   0,   0,  -5,
     -5,   0,   0,   0,   0,   0,   0,  -5,
     -5,   0,   0,   0,   0,   0,   0,  -5,
     -5,   0,   0,   0,   0,   0,   0,  -5,
      0,   3,   4,   5,   5,   4,   3,   0,
}};

// The upper and lower halves match, so both colours can read it without a mirrored copy. An edit
// that breaks this symmetry would favour one colour, for rooks in the end game as well as for
// queens.
constexpr AI::PieceSquareTable AI::queenPositionalScore{{
    -20, -10, -10,  -5,  -5, -10, -10, -20,
    -10,   0,   0,   0,   0,   0,   0, -10,
    -10,   0,   5,   5,   5,   5,   0, -10,
     -5,   0,   5,   5,   5,   5,   0,  -5,
     -5,   0,   5,   5,   5,   5,   0,  -5,
    -10,   0,   5,   5,   5,   5,   0, -10,
    -10,   0,   0,   0,   0,   0,   0, -10,
    -20, -10, -10,  -5,  -5, -10, -10, -20,
}};

// Rewards shelter: castling takes the king from 0 on e1 to 30 on g1 or 10 on c1, while marching up
// the board costs up to 50.
constexpr AI::PieceSquareTable AI::kingWPositionalScore{{
    -30, -40, -40, -50, -50, -40, -40, -30,
    -30, -40, -40, -50, -50, -40, -40, -30,
    -30, -40, -40, -50, -50, -40, -40, -30,
    -30, -40, -40, -50, -50, -40, -40, -30,
    -20, -30, -30, -40, -40, -30, -30, -20,
    -10, -20, -20, -20, -20, -20, -20, -10,
     20,  20,   0,   0,   0,   0,  20,  20,
     20,  30,  10,   0,   0,  10,  30,  20,
}};

// Here the king is wanted in the centre. On e4 it gets 40, against -40 in the middle-game table,
// so its score jumps by 80 once the opponent can no longer attack.
constexpr AI::PieceSquareTable AI::kingWEndgameScore{{
    -50, -40, -30, -20, -20, -30, -40, -50,
    -30, -20, -10,   0,   0, -10, -20, -30,
    -30, -10,  20,  30,  30,  20, -10, -30,
    -30, -10,  30,  40,  40,  30, -10, -30,
    -30, -10,  30,  40,  40,  30, -10, -30,
    -30, -10,  20,  30,  30,  20, -10, -30,
    -30, -30,   0,   0,   0, -30, -30, -30,
    -50, -30, -30, -30, -30, -30, -30, -50,
}};
// clang-format on

constexpr AI::PieceSquareTable AI::pawnBPositionalScore = mirrored(pawnWPositionalScore);
// Evaluated at compile time, so each mirrored table must stay below the one it is made from. A
// black pawn on e2 reads White's e7 and gets 60.
constexpr AI::PieceSquareTable AI::pawnBEndgameScore = mirrored(pawnWEndgameScore);
constexpr AI::PieceSquareTable AI::rookBPositionalScore = mirrored(rookWPositionalScore);
// A black king on g8, square 6, reads square 62, White's g1, and gets 30.
constexpr AI::PieceSquareTable AI::kingBPositionalScore = mirrored(kingWPositionalScore);
constexpr AI::PieceSquareTable AI::kingBEndgameScore = mirrored(kingWEndgameScore);

// Black reads the knight and bishop tables unmirrored, although they are not quite symmetric.
constexpr AI::TableSet AI::piecePositionalScore{{{
    {{&pawnWPositionalScore, &knightPositionalScore, &bishopPositionalScore, &rookWPositionalScore,
      &queenPositionalScore, &kingWPositionalScore}},
    {{&pawnBPositionalScore, &knightPositionalScore, &bishopPositionalScore, &rookBPositionalScore,
      &queenPositionalScore, &kingBPositionalScore}},
}}};

// In the end game, rooks share the queen's table.
constexpr AI::TableSet AI::endgamePositionalScore{{{
    {{&pawnWEndgameScore, &knightPositionalScore, &bishopPositionalScore, &queenPositionalScore,
      &queenPositionalScore, &kingWEndgameScore}},
    {{&pawnBEndgameScore, &knightPositionalScore, &bishopPositionalScore, &queenPositionalScore,
      &queenPositionalScore, &kingBEndgameScore}},
}}};

}  // namespace zandrel
