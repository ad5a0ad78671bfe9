/*
 * Runs searches directly, without the engine's turn handling, and reads the results from the
 * thinking lines or the transposition table. The tests cover mates, depth limits, exchanges,
 * stored scores and the time check, and a last one covers the order of moves.
 */
#include "engine/Search.h"

#include <climits>
#include <utility>

#include "engine/EngineFixture.h"
#include "engine/MoveOrdering.h"
#include "engine/Score.h"
#include "support/Positions.h"

namespace zandrel {
namespace {

using namespace std::chrono_literals;

class Searching : public EngineFixture {
 protected:
  /// Searches on the test's own thread, and answers the thinking lines.
  Lines think(const char* fen, int depth) {
    // A fresh protocol holds the lines of this search alone, while the engine and its table carry
    // over from one call to the next.
    user = std::make_shared<RecordingProtocol>();
    Zandrel::setProtocol(user);
    Search(ai(), GameState(fen), depth, Search::NO_TIME_LIMIT).run();
    return user->thinking();
  }
};

TEST_F(Searching, FindsAMateInOneAtDepthTwoAndStops) {
  const Lines lines = think(MATE_IN_ONE, 9);
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_TRUE(lines[0].starts_with("1 0 240 ")) << lines[0];
  EXPECT_TRUE(lines[1].starts_with("2 0 31999 ")) << lines[1];
  EXPECT_TRUE(lines[1].ends_with(" a1a8 ")) << lines[1];
}

// The search stops one depth after the mate's last ply. Mate in two takes three plies and shows at
// depth 4; LOST is mated after two plies, at depth 3. The score moves one point from 32000 for
// each move to the mate.
TEST_F(Searching, CountsTheMovesToAMateAndStopsWhicheverSideGivesIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"7k/8/5K2/8/8/8/8/R7 w - -", "4 0 31998 "},
      {LOST, "3 0 -31999 "},
  };
  for (const auto& [fen, lastLine] : cases) {
    restart();
    const Lines lines = think(fen, 9);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.back().starts_with(lastLine)) << lines.back();
  }
}

TEST_F(Searching, SearchesDepthOneWhateverTheLimit) {
  EXPECT_EQ(think(INITIAL, 0), Lines{"1 0 50 21 20 b1c3 "});
  EXPECT_EQ(think(MIDDLE_GAME, INT_MIN), Lines{"1 3 475 49 48 e2a6 "});
}

TEST_F(Searching, StopsAtDepth100WhereEveryMoveIsForced) {
  const Lines lines = think(ALL_FORCED, INT_MAX);
  EXPECT_EQ(lines.size(), 100U);
}

TEST_F(Searching, SaysNothingOfDepthsThatTheTableAnswers) {
  // Fills the table for depths 1 and 2, so the second search reports only depth 3.
  think(INITIAL, 2);
  const Lines lines = think(INITIAL, 3);
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_TRUE(lines[0].starts_with("3 "));
}

TEST_F(Searching, AnExchangeCountsInFullOrNotAtAll) {
  // Once the knight has taken on d5, what White stands to win there is the difference between the
  // leaf's stored score and its static value.
  const std::pair<const char*, int> cases[] = {
      {"8/8/5n2/3Q4/8/8/8/8 b - -", 0},         // Nothing takes back.
      {"8/8/5n2/3Q4/2P5/8/8/8 b - -", 320},     // The pawn wins the knight.
      {"8/8/4pn2/3Q4/2P5/8/8/8 b - -", 0},      // Black would have the last word.
      {"8/8/4pn2/3Q4/2P5/8/8/3R4 b - -", 320},  // White has it, thanks to the rook.
  };
  // White is to move in the leaf, so both values are from White's side. In the third case White
  // would win a knight for a pawn, yet the gain is 0 and not the difference.
  for (const auto& [fen, gain] : cases) {
    Search search(ai(), GameState(fen), 1, Search::NO_TIME_LIMIT);
    search.run();
    GameState after(fen);
    after.doMove(moveNamed(after, "f6d5"));
    const PositionHash leaf = after.hash();
    EXPECT_EQ(ai().transpositionTable.getScore(leaf) - AI::evaluate(after), gain) << fen;
  }
}

TEST_F(Searching, StoresStalemateAsAnAnswerToAnyDepth) {
  think(STALEMATE, 1);
  EXPECT_EQ(ai().transpositionTable.getDepth(GameState(STALEMATE).hash()), 100);
}

TEST_F(Searching, KeepsTheScoreOfDozensOfQueensWithinTheTablesRange) {
  // Forty-two queens score above MATE_THRESHOLD without any mate. A sum that wrapped round to a
  // negative number would fail the check.
  const char* const fen = "7k/6pp/QQQQQ3/QQQQQQ2/QQQQQQQQ/QQQQQQQQ/QQQQQQQQ/KQQQQQQQ w - -";
  think(fen, 1);
  EXPECT_GT(ai().transpositionTable.getScore(GameState(fen).hash()), MATE_THRESHOLD);
}

TEST_F(Searching, AffordsAnotherDepthWithinASeventhOfItsTime) {
  Search search(ai(), GameState(), 1, Search::NO_TIME_LIMIT);
  EXPECT_TRUE(search.enoughTimeLeft(24h));
  // A seventh of 7000 ms is 1000 ms, and the limit itself still counts as enough.
  search.setSearchTime(7000ms);
  EXPECT_TRUE(search.enoughTimeLeft(0ms));
  EXPECT_TRUE(search.enoughTimeLeft(1000ms));
  EXPECT_FALSE(search.enoughTimeLeft(1001ms));
}

TEST(MoveOrdering, RanksEachKindOfMoveAndSwapsTheRestBack) {
  const GameState state("4n3/1P6/8/3p3n/4P3/8/5p2/4K2R w K -");
  MoveList moves;
  for (const char* text : {"h1h2", "h1h3", "h1h5", "b7b8r", "e4d5", "b7b8q", "e1f2", "e4e5"}) {
    moves.push_back(moveNamed(state, text));
  }
  moves.emplace_back(state, Move::Castle::WK);

  // The quiet e4e5 leads only because its hash is passed in. The lowest in rank, h1h2 and h1h3,
  // start at the front and must end up last in their original order.
  orderMoves(state, moves, moveNamed(state, "e4e5").hash());
  std::string order;
  for (const Move& move : moves) order += move.toString() + ' ';
  EXPECT_EQ(order, "e4e5 e1f2 b7b8q e4d5 e1g1 b7b8r h1h5 h1h2 h1h3 ");
}

}  // namespace
}  // namespace zandrel
