#include <gtest/gtest.h>

#include <utility>

#include "engine/AI.h"
#include "support/Positions.h"

namespace zandrel {
namespace {

TEST(Evaluation, AddsUpItsTerms) {
  const std::pair<const char*, int> cases[] = {
      {INITIAL, 0},
      {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3", -40},
      {"4k3/8/8/8/8/8/4P3/4K3 w - -", 90},
      {"4k3/4p3/8/8/8/8/8/4K3 b - -", 90},
      {"4k3/P7/8/8/8/8/8/4K3 w - -", 160},         // A pawn about to promote.
      {"4k3/8/8/8/8/4P3/4P3/4K3 w - -", 145},      // Doubled pawns.
      {"4k3/8/8/8/P7/P7/P7/4K3 w - -", 255},       // Tripled pawns cost no more.
      {"4k3/8/8/8/8/8/8/2B1KB2 b - -", -690},      // The bishop pair.
      {"rn2k1nr/8/8/8/8/8/8/R3K2R w - -", -560},   // An end game: rooks on the queen's table.
      {"rnb1k1nr/8/8/8/8/8/8/R3K2R w - -", -810},  // A third minor piece: White's middle game.
      {"1nb1k1nr/8/8/8/8/8/8/R3K2R w - -", -400},  // Not so with a single rook.
      {"4k3/8/8/8/8/8/8/3QK3 b - -", -865},        // A queen: Black's middle game.
      {"8/8/1n6/8/8/1N6/8/8 w - -", 5},            // The knight's table is not mirrored.
  };
  for (const auto& [fen, score] : cases) EXPECT_EQ(AI::evaluate(GameState(fen)), score) << fen;
}

}  // namespace
}  // namespace zandrel
