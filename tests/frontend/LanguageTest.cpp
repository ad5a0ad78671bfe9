// What the process tests cannot pin down: settings without a reply, and reports of given timings.

#include <tuple>

#include "engine/EngineFixture.h"
#include "frontend/CommandLine.h"
#include "frontend/TimeArguments.h"
#include "frontend/XBoard.h"
#include "platform/Numbers.h"
#include "support/Positions.h"

namespace zandrel {
namespace {

using namespace std::chrono_literals;
using Commands = EngineFixture;

TEST_F(Commands, SetTheClockAndTheTimeControl) {
  // The cases build on each other, since game and clock outlive the protocol object made for one
  // line. A refused line leaves both alone: 9223372036854776 seconds are 193 ms more than 64 bits
  // hold, and -922337203685477581 centiseconds lie 2 ms below the minimum. Setting a board resets
  // the time control but not the clock.
  const std::tuple<const char*, const char*, Milliseconds> cases[] = {
      {"level 40 5:30 10", "40 moves in 330 seconds ", 330s},
      {"level 0 20 12", "1200 seconds initially, plus 12 seconds per move", 20min},
      {"time 3600000", "1200 seconds initially, plus 12 seconds per move", 10h},
      {"level 1 1 9223372036854776", "1200 seconds initially, plus 12 seconds per move", 10h},
      {"time -922337203685477581", "1200 seconds initially, plus 12 seconds per move", 10h},
      {"setboard 88888888 w - -", "40 moves in 1200 seconds ", 10h},
      {"time -5", "40 moves in 1200 seconds ", -50ms},
  };
  // Taken before the first command, so that a clock can have lost at most the time passed since
  // this point.
  const Instant start = now();
  for (const auto& [line, control, clock] : cases) {
    XBoard().processCommand(line);
    const Milliseconds lost = clock - ai().clock.left();
    EXPECT_TRUE(lost >= 0ms && lost <= now() - start) << line;
    EXPECT_EQ(Zandrel::getGame().getClockFormat().toString(), control) << line;
  }
}

TEST_F(Commands, SwitchPondering) {
  CommandLine().processCommand("hard");
  EXPECT_TRUE(ai().ponder);
  CommandLine().processCommand("easy");
  EXPECT_FALSE(ai().ponder);
}

TEST_F(Commands, SetboardStopsTheSearchEvenIfTheTextIsRefused) {
  CommandLine console;
  const auto lock = ai().lock();
  console.processCommand("go");
  // Without an argument the command throws and the search begun by go stays, even after force.
  // With an argument the search is gone, although the text is refused.
  EXPECT_THROW(console.processCommand("setboard"), std::out_of_range);
  console.processCommand("force");
  EXPECT_NE(ai().getCurrentSearch(), nullptr);
  console.processCommand("setboard nonsense");
  EXPECT_EQ(ai().getCurrentSearch(), nullptr);
}

TEST_F(Commands, AMoveThatEndsTheGameStartsNoSearch) {
  setPosition(MATE_IN_ONE);
  const auto lock = ai().lock();
  // Outside force mode a move is answered by the engine; here the result has to be the whole
  // output.
  EXPECT_EQ(outputOf([] { CommandLine().processCommand("a1a8"); }), "1-0 {White mates}\n");
  EXPECT_EQ(ai().getCurrentSearch(), nullptr);
}

TEST(TimeArguments, TakeAllThatFitsIn64BitsOfMilliseconds) {
  EXPECT_EQ(parseCentiseconds("-922337203685477580").count(), INT64_MIN + 8);
  // 153722867280912 minutes and 55 seconds are 9223372036854775 seconds, 807 ms short of the
  // maximum, so one more second overflows. The last text below fails on its move count, one above
  // the largest int.
  EXPECT_EQ(parseTimeControl("1 153722867280912:55 0").getBaseTime().count(), INT64_MAX - 807);
  for (const char* text : {"1 153722867280912:56 0", "1 153722867280913 0", "2147483648 1 0"}) {
    EXPECT_THROW(parseTimeControl(text), NumberFormatException) << text;
  }
}

TEST(Thinking, ConsoleScoresAreInPawnsOrMovesToMate) {
  // Scores beyond 10400 either way are shown as mates, counted from 32000: 32000 - 10401 = 21599.
  // Zero nodes in zero time make the speed NaN.
  const std::pair<int, std::string> cases[] = {
      {0, "+0.0"},        {35, "+0.35"},  {-150, "-1.5"},  {10400, "+104.0"},
      {10401, "+M21599"}, {31999, "+M1"}, {-31998, "-M2"}, {-32000, "-M0"},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(outputOf([&] { CommandLine().showThinking(3, 5, test.first, 0, 0, 0, ""); }),
              "[3/5]\tscore=" + test.second + "\t\n0.0s\tnodes=0\tnps=NaN\tevals=0\n\n");
  }
}

TEST(Thinking, CountsGoBeyond32Bits) {
  const auto report = [](CommunicationProtocol&& language) {
    return outputOf(
        [&] { language.showThinking(9, 12, -7, 1250, 5'000'000'000, 4'000'000'000, "e2e4 "); });
  };
  // 5000000000 nodes in 1.25 s give 4.0E9 per second. XBoard gets the score undivided and the time
  // in centiseconds, 125 for 1250 ms.
  EXPECT_EQ(report(CommandLine()),
            "[9/12]\tscore=-0.07\te2e4 \n1.25s\tnodes=5000000000\tnps=4.0E9\tevals=4000000000\n\n");
  EXPECT_EQ(report(XBoard()), "9 -7 125 5000000000 e2e4 \n");
}

TEST(Notices, EachLanguageHasItsForm) {
  EXPECT_EQ(outputOf([] { CommandLine().notify("hello"); }), "hello\n");
  EXPECT_EQ(outputOf([] { XBoard().notify("hello"); }), "telluser hello\n");
  EXPECT_EQ(errorOutputOf([] { XBoard().debug("hello"); }), "hello\n");
}

}  // namespace
}  // namespace zandrel
