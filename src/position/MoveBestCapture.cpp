/*
 * Finds the cheapest legal capture on one square without generating the position's whole move
 * list. getBestCapture first turns away a square that holds no enemy piece, so en passant is not
 * considered. CaptureFinder then works outwards from the target, asking for one piece type after
 * another, from pawn to king, where a capturer could stand. Each candidate goes through isLegal on
 * the shared position, and the first to pass is the answer.
 */
#include "position/GameState.h"
#include "position/Move.h"
#include "position/Moves.h"
#include "position/SideRules.h"

namespace zandrel {
namespace {

/// Looks around one square for legal captures on it by the side to move.
class CaptureFinder {
 public:
  CaptureFinder(GameState& state, Square target)
      : state_(state), mover_(state.getActivePlayer()), target_(target) {}

  std::optional<Move> byLeastValuablePiece() {
    using enum PieceType;
    if (auto move = byStep(PAWN, pawnAttackOrigins(mover_, target_))) return move;
    if (auto move = byStep(KNIGHT, Moves::knight[target_])) return move;
    if (auto move = bySlide(BISHOP, Moves::bishop)) return move;
    if (auto move = bySlide(ROOK, Moves::rook)) return move;
    if (auto move = bySlide(QUEEN, Moves::queen)) return move;
    return byStep(KING, Moves::king[target_]);
  }

 private:
  std::optional<Move> byStep(PieceType type, const TargetList& origins) {
    const SquareSet attackers = state_.squaresOf(mover_, type);
    for (const Square origin : origins) {
      if (!attackers.contains(origin)) continue;
      if (auto move = tryCapture(type, origin)) return move;
    }
    return std::nullopt;
  }

  std::optional<Move> bySlide(PieceType type, Rays rays) {
    const SquareSet attackers = state_.squaresOf(mover_, type);
    for (const TargetTable* ray : rays) {
      // Yields at most one origin per ray, the nearest piece if it is of this type. A queen behind
      // a rook is therefore not found while the rook stands in between.
      const Square origin = state_.findAttackerAlong((*ray)[target_], attackers);
      if (origin == NO_SQUARE) continue;
      if (auto move = tryCapture(type, origin)) return move;
    }
    return std::nullopt;
  }

  std::optional<Move> tryCapture(PieceType type, Square origin) {
    std::optional<PieceType> promotion;
    // Only the queen is tried, because the choice of promotion does not affect whether the capture
    // is legal.
    if (type == PieceType::PAWN && promotesOn(mover_, target_)) promotion = PieceType::QUEEN;
    const Move move(state_, origin, target_, state_.getBoard()[target_], promotion);
    return state_.isLegal(move) ? std::optional(move) : std::nullopt;
  }

  GameState& state_;
  const Player mover_;
  const Square target_;
};

}  // namespace

std::optional<Move> Move::getBestCapture(GameState& state, Square target) {
  const Piece* victim = state.getBoard()[target];
  if (!victim || victim->getPlayer() == state.getActivePlayer()) return std::nullopt;
  return CaptureFinder(state, target).byLeastValuablePiece();
}

}  // namespace zandrel
