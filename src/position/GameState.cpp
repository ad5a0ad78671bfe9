// Setting up and copying a position, and making and unmaking moves on it.

#include "position/GameState.h"

#include <utility>

#include "position/SideRules.h"

namespace zandrel {
namespace {

// In en passant the captured pawn is not on the destination: when White plays e5d6, it stands on
// d5.
Square captureSquare(const Move& move, Player mover) {
  return move.viaEP ? squareBehind(mover, move.dest) : move.dest;
}

}  // namespace

GameState::GameState() : GameState("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -") {}

// Copied board pointers would still point at the other position's pieces. Each piece is therefore
// created anew, in the slot of its present square, which fills the square sets as well.
GameState::GameState(const GameState& other)
    : activePlayer_(other.activePlayer_),
      castleWhiteKingside_(other.castleWhiteKingside_),
      castleWhiteQueenside_(other.castleWhiteQueenside_),
      castleBlackKingside_(other.castleBlackKingside_),
      castleBlackQueenside_(other.castleBlackQueenside_),
      enPassant_(other.enPassant_) {
  for (Square square = 0; square < SQUARE_COUNT; ++square) {
    if (const Piece* piece = other.board_[square]) createPiece(square, *piece);
  }
}

void GameState::createPiece(Square square, const Piece& model) {
  place(square, &pieces_[square].emplace(model));
}

bool GameState::doMove(const Move& move) {
  const Player mover = activePlayer_;
  if (move.castle) {
    const CastlePath& path = CASTLE_PATHS[*move.castle];
    place(path.kingTo, lift(path.kingFrom));
    place(path.rookTo, lift(path.rookFrom));
  } else {
    // The captured piece goes first, because place() needs an empty square. On a quiet move this
    // lifts nothing.
    lift(captureSquare(move, mover));
    Piece* piece = lift(move.source);
    // The type changes while the piece is off the board, so lift() has cleared the pawn's bit and
    // place() sets the promoted type's.
    if (move.promotion) piece->type_ = *move.promotion;
    place(move.dest, piece);
  }
  flipCastlingRights(move);
  enPassant_ = move.newEP;
  activePlayer_ = opponent(mover);

  // The check test needs the finished move, and undoMove() derives the mover from the side already
  // switched above.
  if (!isInCheck(mover)) return true;
  undoMove(move);
  return false;
}

void GameState::undoMove(const Move& move) {
  const Player mover = opponent(activePlayer_);
  if (move.castle) {
    const CastlePath& path = CASTLE_PATHS[*move.castle];
    place(path.kingFrom, lift(path.kingTo));
    place(path.rookFrom, lift(path.rookTo));
  } else {
    Piece* piece = lift(move.dest);
    if (move.promotion) piece->type_ = PieceType::PAWN;
    place(move.source, piece);
    // Only now is the destination free for an ordinary capture's victim. With no capture the
    // pointer is null and place() does nothing.
    place(captureSquare(move, mover), move.capturedPiece);
  }
  flipCastlingRights(move);
  enPassant_ = move.oldEP;
  activePlayer_ = mover;
}

/// Empties the square and answers what stood on it, if anything.
Piece* GameState::lift(Square square) {
  Piece* piece = std::exchange(board_[square], nullptr);
  if (piece) flipOccupancy(square, *piece);
  return piece;
}

/// Puts the piece, if any, on a square that must be empty.
void GameState::place(Square square, Piece* piece) {
  if (!piece) return;
  board_[square] = piece;
  flipOccupancy(square, *piece);
}

// One flip serves both removal and arrival, so each call must match a real change on the board; an
// extra one would leave the sets wrong.
void GameState::flipOccupancy(Square square, const Piece& piece) {
  squaresByPlayer_[piece.getPlayer()].flip(square);
  squaresByType_[piece.getPlayer()][piece.getType()].flip(square);
}

// XOR undoes itself, so doMove() and undoMove() share this: a set toggle turns a right off, and
// the second call turns it on again.
void GameState::flipCastlingRights(const Move& move) {
  castleWhiteKingside_ ^= move.toggleWK;
  castleWhiteQueenside_ ^= move.toggleWQ;
  castleBlackKingside_ ^= move.toggleBK;
  castleBlackQueenside_ ^= move.toggleBQ;
}

}  // namespace zandrel
