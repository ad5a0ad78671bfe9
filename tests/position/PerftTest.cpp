/*
 * Checks the move counts that Perft prints for a given depth. The tests read them back from the
 * captured text; the position must be unchanged afterwards, and the printed speed must agree with
 * the printed nodes and time.
 */
#include "position/Perft.h"

#include <gtest/gtest.h>

#include "support/Capture.h"
#include "support/Positions.h"

namespace zandrel {
namespace {

TEST(Perft, GivesThePublishedCounts) {
  const struct {
    const char* fen;
    int depth;
    const char* counts;
  } cases[] = {
      {INITIAL, 0, "nodes=0, captures=0, ep=0, castles=0, promotions=0, checks=0"},
      {INITIAL, 5, "nodes=4865609, captures=82719, ep=258, castles=0, promotions=0, checks=27351"},
      {MIDDLE_GAME, 4,
       "nodes=4085603, captures=757163, ep=1929, castles=128013, promotions=15172, checks=25523"},
      {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", 6,
       "nodes=11030083, captures=940350, ep=33325, castles=0, promotions=7552, checks=452473"},
      {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq -", 3,
       "nodes=9467, captures=1021, ep=4, castles=0, promotions=120, checks=38"},
  };
  for (const auto& test : cases) {
    GameState state(test.fen);
    const std::string report = outputOf([&] { Perft(state).test(test.depth); });
    // Cuts off the timing, which differs from run to run.
    EXPECT_EQ(report.substr(0, report.find("\ntime=")), test.counts);
    EXPECT_EQ(state.toFEN(), test.fen);
  }
}

TEST(Perft, ReportsItsSpeedInNodesPerSecond) {
  GameState state;
  const std::string report = outputOf([&] { Perft(state).test(4); });
  const auto figure = [&](const std::string& name) {
    // stof() stops at the first character that cannot belong to a number, so the rest of the
    // report does no harm.
    return std::stof(report.substr(report.find(name) + name.size()));
  };
  EXPECT_FLOAT_EQ(figure("nps="), figure("nodes=") / figure("time=")) << report;
}

TEST(Perft, RefusesADepthOutsideItsRange) {
  // An empty board has no moves, so even depth 100 ends at once. A refused depth must print
  // nothing before it throws.
  GameState state("8/8/8/8/8/8/8/8 w - -");
  Perft perft(state);
  EXPECT_EQ(outputOf([&] { EXPECT_THROW(perft.test(-1), std::out_of_range); }), "");
  EXPECT_EQ(outputOf([&] { EXPECT_THROW(perft.test(101), std::out_of_range); }), "");
  EXPECT_NE(outputOf([&] { perft.test(100); }), "");
}

}  // namespace
}  // namespace zandrel
