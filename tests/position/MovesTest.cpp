/*
 * Checks the tables that list, for a square, where a piece could go on an empty board, and the
 * conversion between square names and numbers.
 */
#include "position/Moves.h"

#include <gtest/gtest.h>

#include "platform/Numbers.h"

namespace zandrel {
namespace {

TEST(Moves, TablesListTheirTargetsInOrder) {
  const struct {
    const TargetTable& table;
    const char* square;
    const char* targets;
  } cases[] = {
      {Moves::king, "e4", "e5 e3 d4 f4 d5 f5 d3 f3 "},
      {Moves::king, "a8", "a7 b8 b7 "},
      {Moves::knight, "e4", "c5 c3 g3 g5 d6 d2 f2 f6 "},
      {Moves::knight, "g1", "e2 f3 h3 "},
      {Moves::pawnW, "e2", "e3 e4 "},
      {Moves::pawnW, "e1", "e2 "},
      {Moves::pawnW, "e8", ""},
      {Moves::pawnB, "d7", "d6 d5 "},
      {Moves::pawnWX, "e4", "d5 f5 "},
      {Moves::pawnBX, "b8", "a7 c7 "},
      {Moves::pawnBX, "h2", "g1 "},
      {Moves::southWest, "h8", "g7 f6 e5 d4 c3 b2 a1 "},
      {Moves::west, "a5", ""},
  };
  // Order counts, as the joined names are compared. A white pawn has two steps from e2 but only
  // one from e1, and none from e8.
  for (const auto& [table, square, expected] : cases) {
    std::string targets;
    for (const Square target : table[Moves::toIndex(square)]) {
      targets += Moves::toCoOrdinate(target) + ' ';
    }
    EXPECT_EQ(targets, expected) << square;
  }
}

TEST(Moves, SquaresAreNumberedFromA8) {
  EXPECT_EQ(Moves::toIndex("a8"), 0);
  // Rows are counted down from rank 8, so e4 is 4 * 8 + 4 = 36.
  EXPECT_EQ(Moves::toIndex("e4"), 36);
  EXPECT_EQ(Moves::toCoOrdinate(63), "h1");
  EXPECT_THROW(Moves::toIndex(""), std::out_of_range);
  EXPECT_THROW(Moves::toIndex("e"), NumberFormatException);
}

}  // namespace
}  // namespace zandrel
