#include "engine/MoveOrdering.h"

#include <algorithm>

#include "engine/AI.h"

namespace zandrel {
namespace {

/// The victim's value less the attacker's. The king is worth nothing, so its captures all win.
int tradeBalance(const GameState& state, const Move& capture) {
  const Piece* attacker = state.getBoard()[capture.source];
  return AI::pieceValue[capture.capturedPiece->getType()] - AI::pieceValue[attacker->getType()];
}

}  // namespace

void orderMoves(const GameState& state, MoveList& moves, MoveHash hashMove) {
  auto unplaced = moves.begin();

  // Not std::partition: how these swaps shuffle the other moves shows in the search's results.
  const auto placeAll = [&](auto belongs) {
    for (auto move = unplaced; move != moves.end(); ++move) {
      if (belongs(*move)) std::iter_swap(move, unplaced++);
    }
  };

  if (hashMove != NO_MOVE) placeAll([&](const Move& move) { return move.hash() == hashMove; });
  placeAll([&](const Move& move) { return move.isCapture() && tradeBalance(state, move) > 0; });
  placeAll([](const Move& move) { return move.promotion == PieceType::QUEEN; });
  placeAll([&](const Move& move) { return move.isCapture() && tradeBalance(state, move) == 0; });
  placeAll([](const Move& move) { return move.castle.has_value(); });
  placeAll([](const Move& move) { return move.promotion.has_value(); });
  placeAll([](const Move& move) { return move.isCapture(); });
}

}  // namespace zandrel
