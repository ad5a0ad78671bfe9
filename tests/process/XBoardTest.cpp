/*
 * Checks what the engine says and does once "xboard" has switched it to that protocol. Most cases
 * are dialogues compared as a whole, with timings masked, so an unexpected line fails as surely as
 * a missing one. The others drive a process step by step, because the moment at which a reply or a
 * signal arrives is what matters there.
 */
#include <csignal>

#include "process/ProcessFixture.h"

namespace zandrel {
namespace {

using XBoardProtocol = ProcessFixture;

const std::string FEATURES =
    "feature myname=\"Zandrel 0.2\" setboard=1 analyze=0 variants=\"normal\" colors=0 done=1\n";

// In the third dialogue the second e2e4 is illegal, "remove" takes back both moves, and Black is
// to move after the next e2e4, so that "resign" gives White the game.
TEST_F(XBoardProtocol, AnswersItsCommandsAndIgnoresAllElse) {
  expectDialogues({
      {"xboard\nnew\nprotover 2\n", FEATURES},
      {"xboard\nxboard\nprotover 3\naccepted done\notim 100\nping 1\nhelp\nbd\nfen\nmoves\n"
       "level 0 2 0.5\nlevel 0 153722867280913 0\ntime abc\nundo\nremove\n?\n\xff\n" +
           std::string(5'000'000, 'x') + '\n',
       ""},
      {"xboard\nforce\ne2e4\ne2e4\nundo\ne2e4\ne7e5\nremove\ne2e4\nresign\ngo\ne7e5\n",
       "Illegal Move\n1-0 {Black resigns}\ntellusererror Game Over\nIllegal Move\n"},
      {"xboard\nsetboard 4k3/8/8/8/8/8/8/4K3 w - - 0 100\nsd x\nsd \n",
       "tellusererror Cannot parse FEN string\n"
       "tellusererror Invalid Search Depth\ntellusererror Invalid Search Depth\n"},
      {"xboard\nperft 1\nlevel\n",
       "nodes=20, captures=0, ep=0, castles=0, promotions=0, checks=0\ntime=#, nps=#\n",
       "Out of range error: the argument of level is missing\n"},
      {"xboard\nlevel 40 5 0\ntime 30000\nnopost\npost\nsd 1\ngo\n",
       "1 50 # 21 b1c3 \nmove b1c3\n"},
      {"xboard\nnopost\nforce\nsetboard r5k1/8/8/8/8/8/5PPP/6K1 b - -\ngo\n",
       "move a8a1\n0-1 {Black mates}\n"},
  });
}

TEST_F(XBoardProtocol, AcceptsAReplyThatComesTheMomentItsMoveIsOut) {
  EngineProcess engine;
  engine.send("xboard\nsd 2\n");
  for (int game = 0; game < 50; ++game) {
    // Without thinking lines, the first line after b8c6 must be the engine's next move or the test
    // fails.
    engine.send("new\nnopost\nhard\ngo\n");
    engine.readThrough("move b1c3\n");
    engine.send("b8c6\n");
    ASSERT_TRUE(engine.readThrough("\n").starts_with("move "));
  }
}

TEST_F(XBoardProtocol, IgnoresTheInterruptThatEndsAConsoleRun) {
  EngineProcess console;
  console.readStartUp();
  kill(console.pid(), SIGINT);
  // SIGINT is 2, so the status expected is 130.
  EXPECT_EQ(console.waitForExit().status, 128 + SIGINT);

  EngineProcess xboard;
  xboard.send("xboard\nprotover 2\n");
  // The answer proves that "xboard" has been carried out before the signal is sent.
  xboard.readThrough(FEATURES);
  kill(xboard.pid(), SIGINT);
  xboard.send("protover 2\n");
  xboard.readThrough(FEATURES);
  EXPECT_EQ(xboard.finish().status, 0);
}

}  // namespace
}  // namespace zandrel
