// Holds the hand-written matchers against the regular expressions that they stand for.

#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <vector>

#include "engine/Book.h"
#include "frontend/CommunicationProtocol.h"
#include "position/GameState.h"

namespace zandrel {
namespace {

/// What a matcher found, as text. Empty if it found nothing.
using Groups = std::vector<std::string>;

/// Near misses: copies of the sample with up to three characters inserted, removed or replaced.
std::vector<std::string> variationsOf(const std::string& sample) {
  // The sample's own characters are mixed with separators, digits and letters near the edges of
  // the accepted ranges, so that many edits yield text that still matches or only just fails.
  const std::string alphabet = sample + " -/:{}0189ahiqQkKwbW\n";
  std::mt19937 random(1);
  std::vector<std::string> texts(20'000, sample);
  for (std::string& text : texts) {
    for (auto edits = random() % 4; edits > 0; --edits) {
      // May equal the length, which appends; the added one also keeps the divisor above zero once
      // the text is empty. At the end there is nothing to remove, and replace() allows that.
      const std::size_t position = random() % (text.size() + 1);
      const std::size_t removed = random() % 2;
      const std::size_t inserted = random() % 2;
      text.replace(position, removed, inserted, alphabet[random() % alphabet.size()]);
    }
  }
  return texts;
}

template <typename... Views>
Groups groups(Views... views) {
  // An optional group that took no part gives an empty string, as an absent field does in the
  // matcher's result, so both sides compare as plain text.
  return {std::string(views)...};
}

TEST(Patterns, Fen) {
  const std::regex pattern(R"(([pnbrqkPNBRQK\-\/1-8]+) ([wb]) (K)?(Q)?(k)?(q)?\-? )"
                           R"(([a-h][1-8])?\-?(?: (\d{1,2}) (\d{1,2}))?)");
  for (const char* sample : {"pN/8 w KQkq e3 0 12", "- b - -"}) {
    for (const std::string& text : variationsOf(sample)) {
      std::smatch m;
      const auto fields = GameState::FENPattern(text);
      // This call also fills m, which the comparison of the groups reads.
      ASSERT_EQ(fields.has_value(), std::regex_match(text, m, pattern)) << text;
      if (!fields) continue;
      // The pattern has a group for each castling right while the matcher returns one field, so
      // format() joins the four. The two counters are not compared.
      ASSERT_EQ(groups(fields->placement, fields->side, fields->rights, fields->enPassant),
                groups(m.str(1), m.str(2), m.format("$3$4$5$6"), m.str(7)));
    }
  }
}

TEST(Patterns, WeightedMoves) {
  const std::regex pattern(R"(([a-h][1-8])([a-h][1-8])([qrnbQRNB])?\{(\d+)\})");
  // In the tail of the sample no weight follows a1b2, so the search must start again within the
  // same run of squares to find b3b4{1}.
  for (const std::string& text : variationsOf("e2e4{52}b7b8b{0} a1b2b3b4{1}")) {
    Groups expected;
    for (std::sregex_iterator m(text.begin(), text.end(), pattern), end; m != end; ++m) {
      expected.insert(expected.end(), {m->format("$1$2$3"), m->str(4)});
    }
    Groups found;
    for (const auto& [move, weight] : Book::weightedMovePattern(text)) {
      found.insert(found.end(), {std::string(move), std::string(weight)});
    }
    ASSERT_EQ(found, expected) << text;
  }
}

TEST(Patterns, CoordinateMove) {
  const std::regex pattern("([a-h][1-8])([a-h][1-8])([qrnbQRNB])?");
  for (const std::string& text : variationsOf("a7b8n")) {
    ASSERT_EQ(CommunicationProtocol::coordinateMovePattern(text), std::regex_match(text, pattern))
        << text;
  }
}

TEST(Patterns, TimeControls) {
  const std::regex pattern(R"((\d+) (\d+)(?:\:(\d{2}))? (\d+))");
  for (const std::string& text : variationsOf("40 5:30 0")) {
    std::smatch m;
    const auto fields = CommunicationProtocol::timeControlsPattern(text);
    // Dropping the colon of 5:30 leaves a valid text with 530 minutes and an empty seconds field.
    ASSERT_EQ(fields.has_value(), std::regex_match(text, m, pattern)) << text;
    if (!fields) continue;
    ASSERT_EQ(groups(fields->movesPerSession, fields->baseMinutes, fields->baseSeconds,
                     fields->incrementSeconds),
              groups(m.str(1), m.str(2), m.str(3), m.str(4)));
  }
}

}  // namespace
}  // namespace zandrel
