// Listing a position's moves, and the attack tests.

#include <algorithm>

#include "position/GameState.h"
#include "position/Moves.h"
#include "position/SideRules.h"

namespace zandrel {
namespace {

using enum PieceType;

constexpr std::size_t USUAL_MOVE_COUNT = 40;

}  // namespace

MoveList GameState::generateMoves() const {
  MoveList moves;
  moves.reserve(USUAL_MOVE_COUNT);
  generateMoves(moves);
  return moves;
}

// Lists moves without asking whether they leave the mover's own king attacked; getLegalMoves weeds
// those out by trying them. A caller can pass the same list again, as Perft does, to reuse its
// storage. Pieces come in square order from a8 to h1, then the castles.
void GameState::generateMoves(MoveList& moves) const {
  moves.clear();
  for (const Square source : squaresOf(activePlayer_)) addPieceMoves(moves, source);
  for (const Move::Castle castle : SIDE_RULES[activePlayer_].castles) {
    if (isCastlingPossible(castle)) moves.emplace_back(*this, castle);
  }
}

MoveList GameState::getLegalMoves() {
  MoveList moves = generateMoves();
  std::erase_if(moves, [this](const Move& move) { return !isLegal(move); });
  return moves;
}

// A false answer from doMove leaves nothing to undo, so only a move that went through is taken
// back. Trying moves on the position itself is why this method and getLegalMoves are not const.
bool GameState::isLegal(const Move& move) {
  if (!doMove(move)) return false;
  undoMove(move);
  return true;
}

void GameState::addPieceMoves(MoveList& moves, Square source) const {
  switch (board_[source]->getType()) {
    case PAWN:
      addPawnPushes(moves, source);
      addPawnCaptures(moves, source);
      break;
    case KNIGHT: addSteps(moves, source, Moves::knight); break;
    case BISHOP: addSlides(moves, source, Moves::bishop); break;
    case ROOK: addSlides(moves, source, Moves::rook); break;
    case QUEEN: addSlides(moves, source, Moves::queen); break;
    case KING: addSteps(moves, source, Moves::king); break;
  }
}

void GameState::addSteps(MoveList& moves, Square source, const TargetTable& steps) const {
  const SquareSet own = squaresOf(activePlayer_);
  for (const Square dest : steps[source]) {
    if (!own.contains(dest)) moves.emplace_back(*this, source, dest, board_[dest], std::nullopt);
  }
}

void GameState::addSlides(MoveList& moves, Square source, Rays rays) const {
  const SquareSet own = squaresOf(activePlayer_);
  for (const TargetTable* ray : rays) {
    for (const Square dest : (*ray)[source]) {
      // A piece of the mover's own stops the ray before its square, an enemy one after it. With a
      // rook on a1 and an enemy on a4, the north ray gives a2, a3 and a4; with an own piece there,
      // only a2 and a3. This depends on rays listing the nearest square first.
      if (own.contains(dest)) break;
      moves.emplace_back(*this, source, dest, board_[dest], std::nullopt);
      if (board_[dest]) break;
    }
  }
}

void GameState::addPawnPushes(MoveList& moves, Square source) const {
  for (const Square dest : SIDE_RULES[activePlayer_].pawnPushes[source]) {
    // Leaving the loop, and not just skipping this square, keeps a pawn from jumping: a blocked
    // single step rules out the double step too.
    if (board_[dest]) break;
    addPawnMove(moves, source, dest);
    // For e2e4, 52 to 36, the square behind 36 is 44, or e3, which is not the source and so
    // becomes newEP. For e2e3 the square behind is the source itself.
    const Square passed = squareBehind(activePlayer_, dest);
    if (passed != source) moves.back().newEP = passed;
  }
}

void GameState::addPawnCaptures(MoveList& moves, Square source) const {
  const SquareSet enemies = squaresOf(opponent(activePlayer_));
  for (const Square dest : SIDE_RULES[activePlayer_].pawnCaptures[source]) {
    if (enemies.contains(dest)) {
      addPawnMove(moves, source, dest);
    } else if (dest == enPassant_ && isEnPassantPlausible()) {
      // The captured pawn does not stand on dest but one step behind it: White landing on e6, 20,
      // takes the pawn on e5, 28.
      Piece* victim = board_[squareBehind(activePlayer_, dest)];
      moves.emplace_back(*this, source, dest, victim, std::nullopt).viaEP = true;
    }
  }
}

void GameState::addPawnMove(MoveList& moves, Square source, Square dest) const {
  if (!promotesOn(activePlayer_, dest)) {
    moves.emplace_back(*this, source, dest, board_[dest], std::nullopt);
    return;
  }
  for (const PieceType type : {QUEEN, ROOK, BISHOP, KNIGHT}) {
    moves.emplace_back(*this, source, dest, board_[dest], type);
  }
}

/// FEN can name any square, and capturing onto a false one would wipe pieces off the board.
bool GameState::isEnPassantPlausible() const {
  // The rank test must come before the lookup behind the square, because it keeps that lookup on
  // the board. For White and e1, 60, the square behind would be 68, which a SquareSet cannot hold.
  return !board_[enPassant_] &&
         Moves::toRank(enPassant_) == SIDE_RULES[activePlayer_].enPassantRank &&
         squaresOf(opponent(activePlayer_), PAWN).contains(squareBehind(activePlayer_, enPassant_));
}

bool GameState::holdsRight(Move::Castle castle) const {
  switch (castle) {
    case Move::Castle::WK: return castleWhiteKingside_;
    case Move::Castle::WQ: return castleWhiteQueenside_;
    case Move::Castle::BK: return castleBlackKingside_;
    case Move::Castle::BQ: return castleBlackQueenside_;
  }
  return false;
}

bool GameState::isCastlingPossible(Move::Castle castle) const {
  if (!holdsRight(castle)) return false;

  // FEN can grant a right without the pieces to use it.
  const CastlePath& path = CASTLE_PATHS[castle];
  if (!squaresOf(activePlayer_, KING).contains(path.kingFrom)) return false;
  if (!squaresOf(activePlayer_, ROOK).contains(path.rookFrom)) return false;

  // The rook may stand on either side of the king. For WQ the loop covers 57 to 59, so b1 must be
  // empty too, although the attack tests below do not ask about it.
  const auto [left, right] = std::minmax(path.kingFrom, path.rookFrom);
  for (Square between = shifted(left, 1); between < right; ++between) {
    if (board_[between]) return false;
  }

  // The square that the king crosses is the one where the rook lands.
  return !isUnderAttack(path.kingFrom) && !isUnderAttack(path.rookTo) &&
         !isUnderAttack(path.kingTo);
}

// Looks outwards from the square instead of listing the attacker's moves: a knight covers it if
// one stands a knight's step away. Pawn captures have a direction, so pawnAttackOrigins borrows
// the other colour's table.
bool GameState::isCoveredBy(Player attacker, Square square) const {
  const PerPieceType<SquareSet>& army = squaresByType_[attacker];
  return army[KING].intersects(Moves::king[square].asSet()) ||
         army[KNIGHT].intersects(Moves::knight[square].asSet()) ||
         isReachedAlong(Moves::bishop, square, army[BISHOP] | army[QUEEN]) ||
         isReachedAlong(Moves::rook, square, army[ROOK] | army[QUEEN]) ||
         army[PAWN].intersects(pawnAttackOrigins(attacker, square).asSet());
}

bool GameState::isUnderAttack(Square square) const {
  return isCoveredBy(opponent(activePlayer_), square);
}

bool GameState::isInCheck(Player player) const {
  const SquareSet kings = squaresOf(player, KING);
  // A side without a king is never in check. The emptiness test also keeps begin from yielding 64,
  // which is no square.
  return !kings.empty() && isCoveredBy(opponent(player), *kings.begin());
}

bool GameState::isReachedAlong(Rays rays, Square square, SquareSet attackers) const {
  return std::ranges::any_of(rays, [&](const TargetTable* ray) {
    return findAttackerAlong((*ray)[square], attackers) != NO_SQUARE;
  });
}

Square GameState::findAttackerAlong(const TargetList& ray, SquareSet attackers) const {
  // Most rays hold no attacker at all, and need no walk.
  if (!attackers.intersects(ray.asSet())) return NO_SQUARE;
  for (const Square square : ray) {
    // The first piece on the ray settles the matter: it is an attacker, or it shields the square
    // from those beyond.
    if (board_[square]) return attackers.contains(square) ? square : NO_SQUARE;
  }
  return NO_SQUARE;
}

}  // namespace zandrel
