/*
 * Plays, records and takes back moves on one position, and prints the result when a move ends the
 * game. doMove() looks the text up among the legal moves, which are worked out again after each
 * move or undo so that they fit the current position. The move stack and the turn records grow and
 * shrink together, which lets undo() restore the reversible count.
 */
#include "position/Game.h"

#include <algorithm>
#include <utility>

#include "platform/Output.h"

namespace zandrel {
namespace {

constexpr ClockFormat NEW_GAME_CONTROL(40, std::chrono::minutes(5));
constexpr ClockFormat SET_POSITION_CONTROL(40, std::chrono::minutes(20));

}  // namespace

Game::Game() : Game(std::make_unique<GameState>(), NEW_GAME_CONTROL) {}

// currentState_ is declared before legalMoves_, so it is already set when its moves are asked for.
Game::Game(std::unique_ptr<GameState> state, const ClockFormat& format)
    : currentState_(std::move(state)),
      legalMoves_(currentState_->getLegalMoves()),
      clockFormat_(format) {}

void Game::setState(std::unique_ptr<GameState> state) {
  *this = Game(std::move(state), SET_POSITION_CONTROL);
}

bool Game::doMove(std::string_view text) {
  if (gameOver_) return false;
  const auto move = std::ranges::find(legalMoves_, text, &Move::toString);
  if (move == legalMoves_.end()) return false;

  // The argument refers into legalMoves_, so that list may be replaced only after this call.
  play(*move);
  legalMoves_ = currentState_->getLegalMoves();
  declareAnyResult();
  return true;
}

void Game::play(const Move& move) {
  // Must be read before the move empties the source square.
  const bool isPawnMove = currentState_->getBoard()[move.source]->getType() == PieceType::PAWN;
  moveStack_.push_back(move);
  turns_.push_back({currentState_->hash(), reversibleMovesCount_});
  currentState_->doMove(move);
  reversibleMovesCount_ = isPawnMove || move.isCapture() ? 0 : reversibleMovesCount_ + 1;
  // White to move again means that Black has just completed the numbered move.
  if (isWhiteToMove()) ++moveNumber_;
}

void Game::undo() {
  gameOver_ = false;
  if (moveStack_.empty()) return;

  // The side is read before undoMove() switches it: White to move here means that a Black move is
  // being taken back.
  if (isWhiteToMove()) --moveNumber_;
  reversibleMovesCount_ = turns_.back().reversibleCountBefore;
  currentState_->undoMove(moveStack_.back());
  turns_.pop_back();
  moveStack_.pop_back();
  legalMoves_ = currentState_->getLegalMoves();
}

bool Game::wasMatePromisedHere() const {
  return std::ranges::any_of(turns_, [here = currentState_->hash()](const Turn& turn) {
    return turn.promisedMate && turn.positionBefore == here;
  });
}

void Game::resign() {
  declareResult(isWhiteToMove() ? "0-1 {White resigns}" : "1-0 {Black resigns}");
}

std::string Game::getMoveHistoryString() const {
  std::string history;
  for (std::size_t ply = 0; ply < moveStack_.size(); ++ply) {
    // Even plies open a numbered pair: ply 2 writes "2. ".
    if (ply % 2 == 0) history += std::to_string(ply / 2 + 1) + ". ";
    history += moveStack_[ply].toString() + ' ';
  }
  return history;
}

void Game::declareAnyResult() {
  if (!legalMoves_.empty()) {
    if (reversibleMovesCount_ >= FIFTY_MOVES_IN_PLIES) declareResult("1/2-1/2 {50-move rule}");
  } else if (currentState_->isInCheck(currentState_->getActivePlayer())) {
    declareResult(isWhiteToMove() ? "0-1 {Black mates}" : "1-0 {White mates}");
  } else {
    declareResult("1/2-1/2 {Stalemate}");
  }
}

void Game::declareResult(std::string_view text) {
  gameOver_ = true;
  writeLine(text);
}

bool Game::isWhiteToMove() const { return currentState_->getActivePlayer() == Player::WHITE; }

}  // namespace zandrel
