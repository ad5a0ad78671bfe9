/*
 * Checks what a table of search results keeps, replaces and gives back. A key picks one slot, a
 * new result overwrites what the slot held, and exists() tells whether the slot belongs to the key
 * asked for, so it has to be consulted before the getters.
 */
#include "engine/TranspositionTable.h"

#include <gtest/gtest.h>

#include <utility>

#include "support/Positions.h"

namespace zandrel {
namespace {

using Flag = TranspositionTable::Flag;

TEST(TranspositionTable, KeepsTheLatestResultCutToItsFields) {
  TranspositionTable table(1000);
  EXPECT_FALSE(table.exists(0));

  const GameState state;
  const Move move = moveNamed(state, "e2e4");
  table.store(state, 100, -32000, Flag::EXACT, &move);
  EXPECT_TRUE(table.exists(state.hash()));
  EXPECT_EQ(table.getScore(state.hash()), -32000);
  EXPECT_EQ(table.getBestMoveHash(state.hash()), 26912);

  table.store(state, 200, 7, Flag::UPPER_BOUND, nullptr);
  // The depth reads back as a signed 8-bit value: 200 - 256 = -56. Storing without a move also
  // clears the earlier move.
  EXPECT_EQ(table.getDepth(state.hash()), -56);
  EXPECT_EQ(table.getFlag(state.hash()), Flag::UPPER_BOUND);
  EXPECT_EQ(table.getBestMoveHash(state.hash()), NO_MOVE);
}

TEST(TranspositionTable, KeysOfOneMagnitudeEvictEachOther) {
  const struct {
    int capacity;
    PositionHash first;
    PositionHash second;
  } cases[] = {
      {1024, 5, -5},    {1024, 5, 1029},        {1024, 0, INT64_MIN},
      {1000, -5, 1005}, {1000, 808, INT64_MIN},
  };
  // The magnitude of INT64_MIN is 2^63, which no signed 64-bit number holds, yet it leaves 808
  // modulo 1000 and must meet key 808.
  for (const auto& [capacity, first, second] : cases) {
    TranspositionTable table(capacity);
    table.store(first, 9, 1, Flag::EXACT, nullptr);
    table.store(second, 0, 2, Flag::EXACT, nullptr);
    EXPECT_FALSE(table.exists(first)) << second;
    // getScore() does not compare keys, so the first key yields the second one's score. Depth 0
    // replaced depth 9: a deeper result is not protected.
    EXPECT_EQ(table.getScore(first), 2) << second;
  }
}

TEST(TranspositionTable, DropsTheMateScoresOfBothSidesAndNothingElse) {
  const std::pair<int, bool> slots[] = {
      {-32000, false}, {-10401, false}, {-10400, true}, {0, true},
      {10400, true},   {10401, false},  {31999, false},
  };
  TranspositionTable table(std::size(slots));
  for (int key = 0; key < table.size(); ++key) {
    table.store(key, 1, slots[key].first, Flag::EXACT, nullptr);
  }
  table.dropMateScores();
  for (int key = 0; key < table.size(); ++key) {
    EXPECT_EQ(table.exists(key), slots[key].second) << slots[key].first;
  }
}

TEST(TranspositionTable, OffersOnlyALegalMoveOfThisVeryPosition) {
  TranspositionTable table(1);
  GameState state("4r3/8/8/8/8/8/4B3/4K3 w - -");
  const auto offered = [&](PositionHash key, const char* text) {
    const Move move = moveNamed(state, text);
    table.store(key, 1, 0, Flag::EXACT, &move);
    return table.findBestMove(state).has_value();
  };
  EXPECT_TRUE(offered(state.hash(), "e1d1"));
  // The rook on e8 pins the bishop to its king, so this stored move is illegal here.
  EXPECT_FALSE(offered(state.hash(), "e2d3"));
  EXPECT_FALSE(offered(state.hash() ^ 1, "e1d1"));
}

}  // namespace
}  // namespace zandrel
