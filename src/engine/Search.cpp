#include "engine/Search.h"

#include <algorithm>

#include "engine/AI.h"
#include "engine/MoveOrdering.h"
#include "engine/Score.h"
#include "engine/TranspositionTable.h"
#include "frontend/CommunicationProtocol.h"
#include "main/Zandrel.h"

namespace zandrel {
namespace {

using Flag = TranspositionTable::Flag;

/// The next depth is expected to end at this many times the time used so far.
constexpr float TIME_GROWTH_PER_DEPTH = 7;

}  // namespace

Search::Search(AI& ai, const GameState& state, int maxDepth, Milliseconds searchTime)
    : ai_(ai),
      table_(ai.transpositionTable),
      hash_(state.hash()),
      maxDepth_(std::clamp(maxDepth, 1, DEPTH_CEILING)),
      state_(state),
      rootMoves_(state_.getLegalMoves()),
      searchTime_(searchTime) {
  currentVariation_.reserve(static_cast<std::size_t>(maxDepth_));
}

void Search::start() {
  thread_.emplace("Search", [this] { run(); });
}

void Search::run() {
  startTime_ = now();
  try {
    deepen();
  } catch (const Interrupted&) {
    return;
  }
  // Under the lock, a ponder hit finds the search either finished or yet to take this step.
  const auto lock = ai_.lock();
  finished_ = true;
  ai_.moveNowFor(*this);
}

bool Search::enoughTimeLeft(Milliseconds elapsed) const {
  if (!isTimed() || elapsed.count() == 0) return true;
  const auto allotted = static_cast<float>(searchTime_.load().count());
  return allotted / static_cast<float>(elapsed.count()) >= TIME_GROWTH_PER_DEPTH;
}

void Search::deepen() {
  for (int depth = 1; depth <= maxDepth_; ++depth) {
    const int score = search(-MATE_THRESHOLD, MATE_THRESHOLD, depth);
    publishResult(score);
    const Milliseconds elapsed = getElapsedTime();
    if (ai_.post && deepestPly_ > 0) reportThinking(depth, elapsed);
    if (isMateScore(score) || !enoughTimeLeft(elapsed)) return;
  }
}

void Search::publishResult(int score) {
  bestScoreSoFar_ = score;
  // The root is the last to store, so its slot needs no key check.
  const auto move = std::ranges::find(rootMoves_, table_.getBestMoveHash(hash_), &Move::hash);
  if (move != rootMoves_.end()) bestMoveSoFar_ = &*move;
}

void Search::reportThinking(int depth, Milliseconds elapsed) {
  const std::string variation = pvString(depth);
  Zandrel::getProtocol()->showThinking(depth, deepestQPly_, bestScoreSoFar_,
                                       static_cast<int>(elapsed.count()), nodeCount_, evalCount_,
                                       variation);
}

std::string Search::pvString(int depth) {
  if (depth == 0) return {};
  const std::optional<Move> move = table_.findBestMove(state_);
  if (!move || !enter(*move)) return {};
  const std::string rest = pvString(depth - 1);
  leave();
  return move->toString() + ' ' + rest;
}

int Search::search(int alpha, int beta, int depth) {
  if (interrupted_) throw Interrupted{};
  ++nodeCount_;
  deepestPly_ = std::max(deepestPly_, ply());

  const PositionHash key = state_.hash();
  table_.prefetch(key);
  const bool known = table_.exists(key);
  if (known && tableAnswers(key, alpha, beta, depth)) return table_.getScore(key);
  if (depth == 0) return scoreLeaf(key);

  MoveList& moves = movesByPly_[currentVariation_.size()];
  state_.generateMoves(moves);
  orderMoves(state_, moves, known ? table_.getBestMoveHash(key) : NO_MOVE);
  return searchMoves(key, moves, alpha, beta, depth);
}

bool Search::tableAnswers(PositionHash key, int alpha, int beta, int depth) const {
  if (table_.getDepth(key) < depth) return false;
  switch (table_.getFlag(key)) {
    case Flag::EXACT: return true;
    case Flag::UPPER_BOUND: return table_.getScore(key) <= alpha;
    case Flag::LOWER_BOUND: return table_.getScore(key) >= beta;
    default: return false;
  }
}

int Search::searchMoves(PositionHash key, const MoveList& moves, int alpha, int beta, int depth) {
  int best = -MATE_SCORE;
  const Move* bestMove = nullptr;
  Flag flag = Flag::UPPER_BOUND;

  for (const Move& move : moves) {
    if (!enter(move)) continue;
    int score = -search(-beta, -alpha, depth - 1);
    leave();

    // Each move of the mating side costs a point, so the nearer mate is the better one.
    if (score > MATE_THRESHOLD) --score;
    if (score >= beta) {
      table_.store(key, depth, score, Flag::LOWER_BOUND, &move);
      return score;
    }
    if (score <= best) continue;
    best = score;
    bestMove = &move;
    if (score > alpha) {
      alpha = score;
      flag = Flag::EXACT;
    }
  }

  // Any legal move scores better than being mated already, and so would have become the best.
  if (!bestMove) return scoreWithoutMoves(key);
  table_.store(key, depth, best, flag, bestMove);
  return best;
}

int Search::scoreLeaf(PositionHash key) {
  ++evalCount_;
  int score = AI::evaluate(state_);
  if (const Move& last = currentVariation_.back(); last.isCapture()) {
    score += recaptureScore(last.dest);
  }
  // Dozens of queens would overflow the table's 16 bits, and turn a won game into a lost one.
  score = std::clamp(score, -MATE_SCORE + 1, MATE_SCORE - 1);
  table_.store(key, 0, score, Flag::EXACT, nullptr);
  return score;
}

/// Mate and stalemate are final, so the entry answers a search of any depth.
int Search::scoreWithoutMoves(PositionHash key) {
  const int score = state_.isInCheck(state_.getActivePlayer()) ? -MATE_SCORE : 0;
  table_.store(key, DEPTH_CEILING, score, Flag::EXACT, nullptr);
  return score;
}

/// What the side to move gains by an exchange on the square. It is all or nothing: the whole value
/// of the piece there if the opponent gains nothing by taking back, and otherwise 0.
int Search::recaptureScore(Square square) {
  deepestQPly_ = std::max(deepestQPly_, ply());
  const std::optional<Move> capture = Move::getBestCapture(state_, square);
  if (!capture || !enter(*capture)) return 0;
  const int opponentsGain = recaptureScore(square);
  leave();
  return opponentsGain > 0 ? 0 : AI::pieceValue[capture->capturedPiece->getType()];
}

/// Extends the current variation by the move, if it is legal.
bool Search::enter(const Move& move) {
  if (!state_.doMove(move)) return false;
  currentVariation_.push_back(move);
  return true;
}

void Search::leave() {
  state_.undoMove(currentVariation_.back());
  currentVariation_.pop_back();
}

}  // namespace zandrel
