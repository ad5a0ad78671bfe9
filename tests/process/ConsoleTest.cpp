/*
 * Runs the engine as a separate process, sends it command lines and compares what comes back, with
 * timings replaced by #. A dialogue is a pair of input and expected output, in one case followed
 * by the expected error output. Where the moment of a command matters, a test instead talks to one
 * process step by step and waits for a certain text before it goes on.
 */
#include <fstream>
#include <sstream>
#include <tuple>

#include "process/ProcessFixture.h"
#include "support/Positions.h"

namespace zandrel {
namespace {

using namespace std::string_literals;
using Console = ProcessFixture;

const std::string UNKNOWN = "Error: Unknown command\n";
const std::string ILLEGAL = "Illegal Move. Type 'moves' for a list of legal moves.\n";
const std::string BAD_FORMAT = "Error: Invalid format. Type 'help' for assistance on commands.\n";
const std::string BAD_DEPTH = "Error: Invalid Search Depth\n";
const std::string NO_MOVES = "There are no legal moves from current position\n";
// The s suffix makes this a std::string, since two character arrays cannot be joined with +. The
// fen command prints the two counters that INITIAL lacks.
const std::string INITIAL_FEN = INITIAL + " 0 1\n"s;

TEST_F(Console, ShowsTheGame) {
  std::ostringstream help;
  help << std::ifstream(ZANDREL_SOURCE_DIR "/tests/process/help.txt").rdbuf();
  expectDialogues({
      {"help\n", help.str()},
      {"fen\neval\nhistory\n", INITIAL_FEN + "Evaluation: 0.0\n\n"},
      {"force\ne2e4\neval\ne7e5\ng1f3\nhistory\nfen\nbd\n",
       "Evaluation: -0.4\n"
       "1. e2e4 e7e5 2. g1f3 \n"
       "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2\n"
       "8| r n b q k b n r \n"
       "7| p p p p - p p p \n"
       "6| - - - - - - - - \n"
       "5| - - - - p - - - \n"
       "4| - - - - P - - - \n"
       "3| - - - - - N - - \n"
       "2| P P P P - P P P \n"
       "1| R N B Q K B - R \n"
       "------------------\n"
       " | a b c d e f g h\n"
       "  BLACK TO MOVE\n"},
      {"setboard 4k3/8/8/8/8/8/8/4K3 w - - 12 34\nfen\nmoves\n",
       "4k3/8/8/8/8/8/8/4K3 w - - 0 1\nLegal moves: e1e2. e1d1. e1f1. e1d2. e1f2. \n"},
      {"perft 2\n",
       "nodes=400, captures=0, ep=0, castles=0, promotions=0, checks=0\n"
       "time=#, nps=#\n"},
  });

  EngineProcess engine;
  engine.send("bd\n");
  EXPECT_TRUE(engine.finish().output.ends_with("\n  WHITE TO MOVE\n"));
}

TEST_F(Console, TakesBackAndEndsGames) {
  // Force lets the input move for both sides. After one undo two plies remain; the second remove
  // finds none left and still reports two.
  expectDialogues({
      {"force\ne2e4\ne7e5\ng1f3\nundo\nhistory\nremove\nremove\nfen\n",
       "Reversed one move\n1. e2e4 e7e5 \nReversed two moves\nReversed two moves\n" + INITIAL_FEN},
      {"resign\nmoves\ngo\ne2e4\nnew\nforce\ne2e4\nresign\n", "0-1 {White resigns}\n" + NO_MOVES +
                                                                  "Error: Game Over\n" + ILLEGAL +
                                                                  "1-0 {Black resigns}\n"},
      {"setboard "s + MATE_IN_ONE + "\na1a8\n", "1-0 {White mates}\n"},
      {"setboard R5k1/5ppp/8/8/8/8/8/4K3 b - -\nmoves\n", NO_MOVES},
  });
}

TEST_F(Console, AnswersBadCommandsAndLeavesTheGameAlone) {
  // Commands are matched to the letter: a blank after quit makes it unknown, and the later fen is
  // still answered. Five sd lines draw four errors, since -1 passes silently. Missing arguments
  // are reported on the error output and the dialogue goes on. In the last input the s suffix
  // keeps the zero byte, at which a plain literal would end.
  expectDialogues({
      {"\nNew\n new\nquit \nE2E4\ne2e4 \nprotover 2\nfen\n",
       UNKNOWN + UNKNOWN + UNKNOWN + UNKNOWN + UNKNOWN + UNKNOWN + UNKNOWN + INITIAL_FEN},
      {"e2e5\nsetboard 8/4P3/8/8/8/8/8/8 w - -\ne7e8Q\ne7e8\n", ILLEGAL + ILLEGAL + ILLEGAL},
      {"setboard 8/8 w - -\nfen\n", "Error: Cannot parse FEN string\n" + INITIAL_FEN},
      {"sdx\nsd  5\nsd +5\nsd 2147483648\nsd -1\n", BAD_DEPTH + BAD_DEPTH + BAD_DEPTH + BAD_DEPTH},
      {"timeout\ntime 922337203685477581\nlevel 40 5\nlevel 40 5 0\ntime -5\n",
       BAD_FORMAT + BAD_FORMAT + BAD_FORMAT},
      {"sd\nsetboard\nlevel\ntime\nperft\nperft illegal\nperft 101\nfen\n", INITIAL_FEN,
       "Out of range error: the argument of sd is missing\n"
       "Out of range error: the argument of setboard is missing\n"
       "Out of range error: the argument of level is missing\n"
       "Out of range error: the argument of time is missing\n"
       "Out of range error: the argument of perft is missing\n"
       "Number format error: expected a whole number from -2147483648 to 2147483647\n"
       "Out of range error: perft depth 101 is outside the range 0 to 100\n"},
      {std::string(5'000'000, 'x') + "\nfen\0\n\xff\xfe\nsetboard "s + std::string(5'000'000, '/') +
           "\nfen\n",
       UNKNOWN + UNKNOWN + UNKNOWN + "Error: Cannot parse FEN string\n" + INITIAL_FEN},
  });
}

TEST_F(Console, ReportsTheEnginesThinkingAndItsMove) {
  const std::string depthOne = "[1/0]\tscore=+0.5\tb1c3 \n#s\tnodes=21\tnps=#\tevals=20\n\n";
  // The character after sd is skipped, so sd91 means depth 1. The command new turns reporting back
  // on and ends force mode but keeps the depth: in the third dialogue nopost has to be repeated,
  // and b1c3 gets an answer.
  expectDialogues({
      {"nopost\npost\nsd 1\ngo\n", depthOne + "My move is: b1c3\n"},
      {"sd91\nnopost\nforce\nnew\ngo\n", depthOne + "My move is: b1c3\n"},
      {"sd 1\nnopost\nforce\nnew\nnopost\nb1c3\n", "My move is: b8c6\n"},
      {"nopost\nsetboard "s + MATE_IN_ONE + "\ngo\n", "My move is: a1a8\n1-0 {White mates}\n"},
  });
}

/// All that a new process reports of a search, up to its move.
std::string thinkingOn(const std::string& fen, int depth) {
  EngineProcess engine;
  // Read first, so that the start-up text does not end up in the result.
  engine.readStartUp();
  engine.send("setboard " + fen + "\nsd " + std::to_string(depth) + "\ngo\n");
  return withoutTimings(engine.readThrough("My move"));
}

TEST_F(Console, TheSearchVisitsExactlyTheKnownNodes) {
  // Builds one report as it looks once the timings are masked. At depth 1 from the initial
  // position, the 21 nodes are the root and its 20 moves.
  const auto report = [](const char* head, const char* nodes, const char* evaluations) {
    return head + "\n#s\tnodes="s + nodes + "\tnps=#\tevals=" + evaluations + "\n\n";
  };
  const std::tuple<const char*, int, std::string> cases[] = {
      {INITIAL, 4,
       report("[1/0]\tscore=+0.5\tb1c3 ", "21", "20") +
           report("[2/0]\tscore=+0.0\tb1c3 b8c6 ", "86", "64") +
           report("[3/4]\tscore=+0.5\tb1c3 b8c6 g1f3 ", "681", "565") +
           report("[4/5]\tscore=+0.0\tb1c3 b8c6 g1f3 g8f6 ", "2218", "1469")},
      {MIDDLE_GAME, 3,
       report("[1/3]\tscore=+4.75\te2a6 ", "49", "48") +
           report("[2/7]\tscore=+2.7\te2a6 b4c3 ", "181", "131") +
           report("[3/7]\tscore=+3.45\td5d6 e7d6 e2a6 ", "2727", "2051")},
  };
  for (const auto& [fen, depth, reports] : cases) {
    // Now and then a run's random keys make two positions share a slot, which shifts the counts. A
    // new process draws new keys, whereas a fault in the search would show every time.
    const std::string expected = reports + "My move";
    std::string thinking;
    for (int run = 0; run < 10 && thinking != expected; ++run) thinking = thinkingOn(fen, depth);
    EXPECT_EQ(thinking, expected);
  }
}

TEST_F(Console, MovesWhenToldToAndWhenTheClockIsSpent) {
  EngineProcess engine;
  // One move in 100000 minutes and a depth of 100 leave it to the second ? to end the search soon.
  // The first one arrives before go and must not cut short the search that follows.
  engine.send("sd 100\nlevel 1 100000 0\n?\ngo\n");
  // A report of depth 2 proves that the search is under way before it is told to move.
  engine.readThrough("[2/");
  engine.send("?\n");
  engine.readThrough("My move is: ");

  // The clock is now below zero while the depth of 100 still stands, so lack of time alone must
  // bring the move.
  engine.send("time -5\ngo\n");
  engine.readThrough("My move is: ");
}

}  // namespace
}  // namespace zandrel
