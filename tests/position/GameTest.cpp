/*
 * Checks that a game takes moves by their text, announces its result when it ends, counts moves
 * and takes them back. Results go to standard output, so the tests capture it and compare the
 * whole text; an empty string means that play goes on.
 */
#include "position/Game.h"

#include <gtest/gtest.h>

#include <sstream>
#include <tuple>

#include "support/Capture.h"
#include "support/Positions.h"

namespace zandrel {
namespace {

using namespace std::chrono_literals;

Game gameFrom(const char* fen) {
  Game game;
  game.setState(std::make_unique<GameState>(fen));
  return game;
}

/// Plays the moves and answers what the game wrote.
std::string play(Game& game, const std::string& moves) {
  // Refused moves are noted in the same output and do not stop the line, so one string shows
  // results and refusals in order.
  return outputOf([&] {
    std::istringstream words(moves);
    for (std::string move; words >> move;) {
      if (!game.doMove(move)) std::printf("refused %s\n", move.c_str());
    }
  });
}

TEST(Game, AcceptsOnlyTheExactTextOfALegalMove) {
  Game game = gameFrom("4r3/3P4/8/8/8/8/4B3/4K3 w - -");
  // e2d3 would expose the king to the rook on e8, and e8e7 moves a piece of the other side.
  for (const char* text : {"", "d7d8", "d7d8Q", "d7d8q ", "e2d3", "e8e7"}) {
    EXPECT_FALSE(game.doMove(text)) << text;
  }
  EXPECT_TRUE(game.doMove("d7d8q"));
}

TEST(Game, DeclaresMateAndStalemateAndUndoResumesPlay) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {INITIAL, "f2f3 e7e5 g2g4 d8h4", "0-1 {Black mates}\n"},
      {MATE_IN_ONE, "a1a8", "1-0 {White mates}\n"},
      {"7k/8/8/6Q1/8/8/8/K7 w - -", "g5g6", "1/2-1/2 {Stalemate}\n"},
      {"8/8/8/8/8/8/p7/K7 w - -", "a1a2", "1/2-1/2 {Stalemate}\n"},
  };
  for (const auto& [fen, moves, result] : cases) {
    Game game = gameFrom(fen);
    EXPECT_EQ(play(game, moves), result);
    EXPECT_TRUE(game.isGameOver());
    // Saved before the undo, which takes the move off the stack.
    const std::string last = game.getMoveStack().back().toString();
    game.undo();
    EXPECT_EQ(play(game, last), result);
  }
}

TEST(Game, DrawsOnTheHundredthReversiblePlyUnlessItMates) {
  Game game = gameFrom("r5k1/8/8/8/8/8/5PPP/6K1 w - -");
  // 24 rounds of 4 plies and 3 more make 99 reversible plies without a word, so repeated positions
  // end nothing. The 100th draws, but if it mates, the mate counts.
  for (int round = 0; round < 24; ++round) ASSERT_EQ(play(game, "g1h1 g8h8 h1g1 h8g8"), "");
  ASSERT_EQ(play(game, "g1h1 g8h8 h1g1"), "");

  EXPECT_EQ(play(game, "h8g8 g1h1"), "1/2-1/2 {50-move rule}\nrefused g1h1\n");
  game.undo();
  EXPECT_EQ(play(game, "a8a1"), "0-1 {Black mates}\n");
}

TEST(Game, CountersFollowTheMovesForwardsAndBackwards) {
  const std::tuple<const char*, int, int> steps[] = {
      {"g8g7", 1, 2}, {"e1g1", 2, 2}, {"g7h7", 3, 3}, {"b7b8n", 0, 3},
      {"h7g8", 1, 4}, {"f1f8", 2, 4}, {"g8f8", 0, 5},
  };
  // The counters 30 and 40 are not taken over: play starts at 0 and 1. Black moves first, so the
  // number rises at once. Castling counts as reversible, while pawn moves and captures reset the
  // count; undoing b7b8n must therefore bring back 3 from 0.
  Game game = gameFrom("6k1/1P6/8/8/8/8/8/4K2R b K - 30 40");
  const auto counters = [&] {
    return std::pair(game.getReversibleMovesCount(), game.getMoveNumber());
  };

  std::vector<std::pair<int, int>> earlier;
  for (const auto& [move, reversible, number] : steps) {
    earlier.push_back(counters());
    ASSERT_TRUE(game.doMove(move)) << move;
    EXPECT_EQ(counters(), std::pair(reversible, number)) << move;
  }
  EXPECT_EQ(game.getMoveHistoryString(), "1. g8g7 e1g1 2. g7h7 b7b8n 3. h7g8 f1f8 4. g8f8 ");

  for (; !earlier.empty(); earlier.pop_back()) {
    game.undo();
    EXPECT_EQ(counters(), earlier.back());
  }
  game.undo();
  EXPECT_EQ(counters(), std::pair(0, 1));
}

TEST(Game, TheSideToMoveResignsAsOftenAsAsked) {
  Game game;
  EXPECT_EQ(outputOf([&] { game.resign(); }), "0-1 {White resigns}\n");
  EXPECT_EQ(outputOf([&] { game.resign(); }), "0-1 {White resigns}\n");
  EXPECT_FALSE(game.doMove("e2e4"));
  // There is no move to take back, yet undo lifts the resignation.
  game.undo();
  EXPECT_TRUE(game.doMove("e2e4"));
  EXPECT_EQ(outputOf([&] { game.resign(); }), "1-0 {Black resigns}\n");
}

TEST(Game, SettingAPositionStartsAfreshAndDeclaresNothing) {
  Game game;
  EXPECT_EQ(game.getClockFormat().toString(), "40 moves in 300 seconds ");
  game.setClockFormat(ClockFormat(300'999ms, 12s));
  EXPECT_EQ(game.getClockFormat().toString(), "300 seconds initially, plus 12 seconds per move");
  ASSERT_EQ(play(game, "f2f3 e7e5 g2g4 d8h4"), "0-1 {Black mates}\n");

  // Black is already mated here, but setting a position does not look for the end of the game. It
  // also replaces the clock format, with 1200 seconds instead of the 300 of a new game.
  game.setState(std::make_unique<GameState>("R5k1/5ppp/8/8/8/8/8/4K3 b - -"));
  EXPECT_EQ(game.getClockFormat().toString(), "40 moves in 1200 seconds ");
  EXPECT_FALSE(game.isGameOver());
  EXPECT_EQ(game.getReversibleMovesCount(), 0);
  EXPECT_EQ(game.getMoveNumber(), 1);
  EXPECT_EQ(game.getMoveHistoryString(), "");
}

}  // namespace
}  // namespace zandrel
