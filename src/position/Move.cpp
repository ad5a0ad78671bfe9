/*
 * Builds a move from a position, recording beside its squares the old en-passant square and the
 * castling rights that the move ends. The castling constructor delegates to the ordinary one with
 * the king's squares, then marks its kind. Neither sets newEP or viaEP, which the pawn generators
 * fill in afterwards.
 */
#include "position/Move.h"

#include "position/GameState.h"
#include "position/Moves.h"
#include "position/SideRules.h"

namespace zandrel {
namespace {

/// Judged by the squares alone: the king or the rook leaves home, or the rook is captured there.
constexpr bool forfeits(Move::Castle castle, Square source, Square dest) {
  const CastlePath& path = CASTLE_PATHS[castle];
  // One move can end rights on both sides: a rook going from h1, 63, to h8, 7, matches WK by its
  // source and BK by its destination.
  return source == path.kingFrom || source == path.rookFrom || dest == path.rookFrom;
}

}  // namespace

Move::Move(const GameState& state, Square from, Square to, Piece* captured,
           std::optional<PieceType> promoteTo)
    : capturedPiece(captured),
      promotion(promoteTo),
      source(from),
      dest(to),
      oldEP(state.getEnPassant()) {
  // A flag is set only for a right that is still held, since flipping one already lost would grant
  // it again.
  toggleWK = forfeits(Castle::WK, from, to) && state.canCastleWhiteKingside();
  toggleBK = forfeits(Castle::BK, from, to) && state.canCastleBlackKingside();
  toggleWQ = forfeits(Castle::WQ, from, to) && state.canCastleWhiteQueenside();
  toggleBQ = forfeits(Castle::BQ, from, to) && state.canCastleBlackQueenside();
}

Move::Move(const GameState& state, Castle kind)
    : Move(state, CASTLE_PATHS[kind].kingFrom, CASTLE_PATHS[kind].kingTo, nullptr, std::nullopt) {
  castle = kind;
  switch (kind) {
    case Castle::WK: toggleWK = true; break;
    case Castle::WQ: toggleWQ = true; break;
    case Castle::BK: toggleBK = true; break;
    case Castle::BQ: toggleBQ = true; break;
  }
}

std::string Move::toString() const {
  std::string text = Moves::toCoOrdinate(source) + Moves::toCoOrdinate(dest);
  if (promotion) text += getLowerChar(*promotion);
  return text;
}

}  // namespace zandrel
