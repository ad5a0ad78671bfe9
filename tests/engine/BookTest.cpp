/*
 * Checks how a book is read, refused and drawn from, using small texts written to a temporary
 * file. The shipped book is then walked from the initial position, to show that its moves are
 * legal and its positions reachable.
 */
#include "engine/Book.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <tuple>

#include "position/InvalidInputException.h"
#include "support/Positions.h"
#include "support/TemporaryDirectory.h"

namespace zandrel {
namespace {

const std::string START = INITIAL;

// The temporary directory lasts only until this expression ends, so Book has to finish reading in
// its constructor.
Book bookOf(const std::string& text) { return Book(TemporaryDirectory().writeBook(text)); }

TEST(Book, ReadsPairsOfLines) {
  // Each case gives the text, the number of positions and the move drawn in the initial position.
  // In the fifth, weight 0 rules out e2e4, and the blank before the brace and the capital C spoil
  // two more, leaving e7e8Q. In the sixth, a later entry for the same position replaces the
  // earlier one.
  const std::tuple<std::string, int, const char*> cases[] = {
      {"", 0, "none"},
      {"#END#\nnot read", 0, "none"},
      {START + "\ne2e4{1}", 1, "e2e4"},
      {START + " 0 1\r\ne2e4{007}\r\n", 1, "e2e4"},
      {START + "\re2e4{0}e7e8Q{3} d2d4 {5} C2C4{5}\r#END#\r", 1, "e7e8Q"},
      {START + "\ne2e4{1}\n" + START + "\n\n", 1, "none"},
      {"88888888 w - -\n#END#\n" + START + "\ne2e4{1}\n", 2, "e2e4"},
      {START + '\n' + std::string(1'000'000, 'e') + "2e4{2147483647}", 1, "e2e4"},
  };
  for (const auto& [text, size, move] : cases) {
    const Book book = bookOf(text);
    EXPECT_EQ(book.size(), size) << text;
    EXPECT_EQ(book.getMoveFrom(GameState()).value_or("none"), move) << text;
  }
}

TEST(Book, RefusesACorruptFile) {
  // The last weight is one more than a 32-bit int can hold.
  for (const std::string& text : {START, START + '\n', START + " \ne2e4{1}\n",
                                  START + "\ne2e4{1}\n\n", START + "\ne2e4{2147483648}\n"}) {
    EXPECT_THROW(bookOf(text), InvalidInputException) << text;
  }
}

TEST(Book, DrawsInProportionToWeightsOfAnySize) {
  // Both pairs stand at 3 to 1, but the second adds up to 2.8 billion, beyond a 32-bit int.
  for (const char* moves : {"e2e4{3} d2d4{1}", "e2e4{2100000000} d2d4{700000000}"}) {
    const Book book = bookOf(START + '\n' + moves);
    const GameState state;
    std::map<std::string, int> draws;
    for (int i = 0; i < 10'000; ++i) ++draws[book.getMoveFrom(state).value()];
    EXPECT_NEAR(draws["e2e4"], 7500, 400);  // Nine standard deviations.
    EXPECT_EQ(draws.size(), 2U);
  }
}

/// Follows every book move from the position, and takes the positions it reaches off the list.
void followBook(GameState& state, std::map<std::string, std::string>& unreached) {
  // Taking the entry out before following its moves ends the recursion when a position comes up
  // again.
  const auto entry = unreached.extract(state.toFEN());
  if (entry.empty()) return;
  const auto candidates = Book::weightedMovePattern(entry.mapped());
  EXPECT_FALSE(candidates.empty()) << entry.key();
  for (const auto& candidate : candidates) {
    const Move move = moveNamed(state, candidate.move);
    ASSERT_TRUE(state.doMove(move)) << candidate.move << " in " << entry.key();
    followBook(state, unreached);
    state.undoMove(move);
  }
}

TEST(Book, TheShippedOneHasOnlyLegalMovesInPositionsThatItReaches) {
  const std::string path = ZANDREL_SOURCE_DIR "/Zandrel.book";
  std::map<std::string, std::string> unreached;
  std::ifstream file(path);
  for (std::string fen, moves; std::getline(file, fen) && std::getline(file, moves);) {
    unreached[fen] = moves;
  }
  ASSERT_FALSE(unreached.empty());
  EXPECT_EQ(Book(path).size(), std::ssize(unreached));

  GameState state;
  followBook(state, unreached);
  for (const auto& [fen, moves] : unreached) ADD_FAILURE() << "never reached: " << fen;
}

}  // namespace
}  // namespace zandrel
