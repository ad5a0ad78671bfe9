// Deciding on a move: the book, starting and ending a timed search, and pondering.

#include "engine/AI.h"
#include "engine/Score.h"
#include "engine/Search.h"
#include "frontend/CommunicationProtocol.h"
#include "main/Zandrel.h"
#include "position/Game.h"

namespace zandrel {
namespace {

/// Being mated is no reason to give up while the 50-move rule may end the game first.
bool isLost(const Game& game, int score) {
  if (score >= -MATE_THRESHOLD) return false;
  const int pliesToMate = 2 * (MATE_SCORE + score);
  // So distant a "mate" stands for a huge loss of material, and tells nothing of when the end
  // comes.
  if (pliesToMate > Game::FIFTY_MOVES_IN_PLIES) return true;
  return game.getReversibleMovesCount() + pliesToMate <= Game::FIFTY_MOVES_IN_PLIES;
}

void announceAndPlay(Game& game, const Move* move, int score) {
  if (!move) {
    Zandrel::getProtocol()->error("nothing to play");
    return;
  }
  // A front end wants the move before the result line that playing it may write.
  const std::string text = move->toString();
  Zandrel::getProtocol()->AIMove(text);
  if (game.doMove(text) && score > MATE_THRESHOLD) game.notePromisedMate();
}

}  // namespace

void AI::go() {
  const std::scoped_lock lock(mutex_);
  force = false;
  if (playBookMove()) return;
  breakMateCircle();

  Game& game = Zandrel::getGame();
  const TimePlan plan = planTime(game.getClockFormat(), game.getMoveNumber(), clock.left());
  if (isSearching(game.getCurrentState())) {
    takeOverSearch(plan);
  } else {
    startSearch(game.getCurrentState(), plan.allocation);
    startTimer(plan.timeout);
  }
}

/// Answers whether the book had a move, even an illegal one.
bool AI::playBookMove() {
  Game& game = Zandrel::getGame();
  const std::optional<std::string> move = bookMoveFrom(game.getCurrentState());
  if (!move) return false;

  if (game.doMove(*move)) {
    Zandrel::getProtocol()->AIMove(*move);
  } else {
    Zandrel::getProtocol()->error("Illegal move in book");
  }
  return true;
}

std::optional<std::string> AI::bookMoveFrom(const GameState& state) const {
  return book_ ? book_->getMoveFrom(state) : std::nullopt;
}

/// Stored mates can lead in a circle: a won position loses its slot, is searched again, and now
/// wins by way of a position whose stored mate runs through it. The table answers each of them at
/// once, so no search would ever notice, and the engine would shuffle until the game is drawn.
///
/// A real mate comes nearer with every move, so being back where one was promised gives the circle
/// away. The mates must then be found anew, and a ponder search, which has trusted them, must go.
/// Should its last stores close the circle again, the next round ends here too.
void AI::breakMateCircle() {
  if (!Zandrel::getGame().wasMatePromisedHere()) return;
  destroyThreads();
  transpositionTable.dropMateScores();
}

bool AI::isSearching(const GameState& state) const {
  return search_ && search_->hash() == state.hash();
}

/// A ponder hit: the search under way becomes the timed search for this move.
void AI::takeOverSearch(const TimePlan& plan) {
  search_->setSearchTime(plan.allocation);
  // However short of time, a search gets to complete depth 1, or the game would stall.
  const bool hasMove = search_->getBestMoveSoFar() != nullptr;
  if (search_->isFinished() || (hasMove && !search_->enoughTimeLeft(search_->getElapsedTime()))) {
    moveNow();
  } else {
    startTimer(plan.timeout);
  }
}

void AI::moveNowFor(const Search& search) {
  const std::scoped_lock lock(mutex_);
  if (getCurrentSearch() == &search) moveNow();
}

void AI::moveNow() {
  const std::scoped_lock lock(mutex_);
  if (!search_ || !search_->isTimed()) return;

  Game& game = Zandrel::getGame();
  const int score = search_->getBestScoreSoFar();
  // The user may have moved, taken back or resigned since the search began.
  if (game.isGameOver() || !isSearching(game.getCurrentState())) {
    destroyThreads();
  } else if (isLost(game, score)) {
    destroyThreads();
    game.resign();
  } else {
    announceAndPlay(game, search_->getBestMoveSoFar(), score);
    destroyThreads();
    if (ponder) startPondering();
  }
}

/// Searches the position after the reply that the table predicts, unless the book covers it.
void AI::startPondering() {
  GameState state(Zandrel::getGame().getCurrentState());
  const std::optional<Move> reply = transpositionTable.findBestMove(state);
  if (!reply) return;
  state.doMove(*reply);
  if (!bookMoveFrom(state)) startSearch(state, Search::NO_TIME_LIMIT);
}

}  // namespace zandrel
