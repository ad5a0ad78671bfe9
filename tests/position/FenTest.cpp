/*
 * Checks how position text is read into a GameState and written back by toFEN(), and which text is
 * refused with an exception.
 */
#include <gtest/gtest.h>

#include <utility>

#include "position/GameState.h"
#include "position/InvalidInputException.h"
#include "support/Positions.h"

namespace zandrel {
namespace {

TEST(Fen, AcceptedTextIsWrittenBackInStandardForm) {
  // Slashes are skipped wherever they stand in the board field, and a hyphen there is one empty
  // square: the fourth text has 8 + 16 + 8 + 24 + 8 = 64. Move counters are accepted but not
  // written back.
  const std::pair<std::string, const char*> cases[] = {
      {MIDDLE_GAME, MIDDLE_GAME},
      {std::string(INITIAL) + " 99 12", INITIAL},
      {"rnbqkbnrpppppppp8888PPPPPPPPRNBQKBNR w KQkq -", INITIAL},
      {"--------//88/44/888/6Pk b q- e3-", "8/8/8/8/8/8/8/6Pk b q e3"},
      {"88888888 w  ", "8/8/8/8/8/8/8/8 w - -"},
      {"88888888 w Kk a8", "8/8/8/8/8/8/8/8 w Kk a8"},
      {std::string(1'000'000, '/') + INITIAL, INITIAL},
  };
  for (const auto& [text, standard] : cases) EXPECT_EQ(GameState(text).toFEN(), standard);
  EXPECT_EQ(GameState().toFEN(), INITIAL);
}

TEST(Fen, RejectsMalformedText) {
  // The squares must add up to 64, so 63 and 65 are refused, and the two counters come together or
  // not at all.
  for (const char* text :
       {"", "88888887 w - -", "888888881 w - -", "888888872 w - -", "88888888k w - -",
        "88888888 W - -", "88888888 w QK -", "88888888 w -- -", "88888888 w - e9",
        "88888888 w - - ", "88888888 w - - 0", "88888888 w - - 0 100", " 88888888 w - -"}) {
    EXPECT_THROW(GameState{text}, InvalidInputException) << text;
  }
  for (const char symbol : {'8', '/', 'q'}) {
    EXPECT_THROW(GameState(std::string(1'000'000, symbol) + " w - -"), InvalidInputException);
  }
}

TEST(Fen, ErrorQuotesTheText) {
  try {
    GameState("8 w - -").toFEN();
    FAIL();
  } catch (const InvalidInputException& error) {
    EXPECT_STREQ(error.what(), "Invalid input: Bad FEN String: 8 w - -");
  }
}

}  // namespace
}  // namespace zandrel
