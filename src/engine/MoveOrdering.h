#pragma once

#include "position/GameState.h"
#include "position/Move.h"

namespace zandrel {

/// Brings the promising moves of the position to the front: the table's move (`hashMove`, which may
/// be NO_MOVE), winning captures, queen promotions, even captures, castling, other promotions and
/// losing captures.
void orderMoves(const GameState& state, MoveList& moves, MoveHash hashMove);

}  // namespace zandrel
