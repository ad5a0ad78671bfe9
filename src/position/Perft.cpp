/*
 * Walks the tree of legal moves to a fixed depth and tallies the last move of each line. test
 * clears the counts, times crawl and passes the elapsed time to report. crawl makes a move on the
 * shared position, recurses and takes it back, so the position must be restored before the next
 * move is tried.
 */
#include "position/Perft.h"

#include <stdexcept>
#include <string>

#include "platform/Numbers.h"
#include "platform/Output.h"

namespace zandrel {

void Perft::test(int depth) {
  if (depth < 0 || depth > MAX_DEPTH) {
    throw std::out_of_range("perft depth " + std::to_string(depth) + " is outside the range 0 to " +
                            std::to_string(MAX_DEPTH));
  }
  counts_ = {};
  const Instant start = now();
  crawl(depth);
  report(now() - start);
}

void Perft::crawl(int depth) {
  if (depth == 0) return;
  // Each depth has its own list, because the recursion below refills lists while this one is still
  // being read.
  MoveList& moves = movesByDepth_[static_cast<std::size_t>(depth)];
  state_.generateMoves(moves);
  for (const Move& move : moves) {
    if (!state_.doMove(move)) continue;
    if (depth == 1) count(move);
    crawl(depth - 1);
    state_.undoMove(move);
  }
}

void Perft::count(const Move& lastMove) {
  ++counts_.nodes;
  if (lastMove.isCapture()) ++counts_.captures;
  if (lastMove.viaEP) ++counts_.enPassant;
  if (lastMove.castle) ++counts_.castles;
  if (lastMove.promotion) ++counts_.promotions;
  // The move has already been made here, so the active player is the one who must answer it.
  if (state_.isInCheck(state_.getActivePlayer())) ++counts_.checks;
}

void Perft::report(Milliseconds elapsed) const {
  using std::to_string;
  writeLine("nodes=" + to_string(counts_.nodes) + ", captures=" + to_string(counts_.captures) +
            ", ep=" + to_string(counts_.enPassant) + ", castles=" + to_string(counts_.castles) +
            ", promotions=" + to_string(counts_.promotions) +
            ", checks=" + to_string(counts_.checks));

  const float seconds = static_cast<float>(elapsed.count()) / 1000;
  const float speed = static_cast<float>(counts_.nodes) / seconds;
  writeLine("time=" + formatFloat(seconds) + ", nps=" + formatFloat(speed));
}

}  // namespace zandrel
