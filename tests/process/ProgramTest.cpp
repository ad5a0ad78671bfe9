// Starting up, reading the input, and ending.

#include <filesystem>

#include "process/ProcessFixture.h"
#include "support/Positions.h"

namespace zandrel {
namespace {

using namespace std::string_literals;

class Program : public ProcessFixture {
 protected:
  static void expectStartUpWith(const std::string& bookLine) {
    // A sanitizer has an allocator of its own, which the memory figures do not see.
    const std::string tableSize = ZANDREL_SANITIZED ? "\\d+" : "56";
    const std::regex expected(
        "Welcome to Zandrel 0\\.2\n"
        "Initializing hashtable\\.{3}\n"
        "Hashtable ready \\[4\\.2 million positions in " +
        tableSize +
        "MB\\]\n"
        "Loading book\\.{3}\n" +
        bookLine +
        "\n"
        "Defaults: Engine playing Black, Pondering off, Thinking displayed\n"
        "Type 'help' for a list of commands\\.\n");
    // Ending the input at once leaves the start-up text as the whole output, which regex_match
    // must cover from end to end.
    const std::string output = EngineProcess().finish().output;
    EXPECT_TRUE(std::regex_match(output, expected)) << output;
  }
};

TEST_F(Program, StartsUpWhateverTheStateOfTheBook) {
  expectStartUpWith("Cannot find book file\\.");

  directory.writeBook(INITIAL + "\ne2e4{1}\n"s);
  expectStartUpWith(R"(Book loaded\.{3} \[1 positions \dMB\])");

  directory.writeBook(INITIAL + "\ne2e4{1}\nno position\n\n"s);
  expectStartUpWith("Book file corrputed!");

  // The file has to go before a directory can take its name. Both paths are relative, as the
  // fixture has made its directory the current one.
  std::filesystem::remove("Zandrel.book");
  std::filesystem::create_directory("Zandrel.book");
  expectStartUpWith("Could not access book file due to I/O error\\.");
}

TEST_F(Program, ExitsWithStatusOneIfItCannotStart) {
  if (ZANDREL_SANITIZED) GTEST_SKIP() << "a sanitizer does not run under a memory limit";
  // The limit is in kilobytes, so about 40 MB, less than the 56 MB that the hashtable reports.
  // With exec the program replaces the shell, and the status is its own.
  const auto ending = EngineProcess(R"(ulimit -v 40000; exec "$0")").finish();
  EXPECT_EQ(ending.status, 1);
  EXPECT_EQ(ending.errors, "Memory error: there is not enough memory\n");
}

TEST_F(Program, PlaysABookMoveBeforeItReportsIt) {
  const std::string fen = MATE_IN_ONE;
  directory.writeBook(fen + "\na1a8{1}\n");
  expectDialogues({{"setboard " + fen + "\ngo\n", "1-0 {White mates}\nMy move is: a1a8\n"}});
}

TEST_F(Program, TakesEveryKindOfLineEndAtOnce) {
  const std::string reply = "Evaluation: 0.0\n";
  EngineProcess engine;
  engine.readStartUp();
  // The reply must come on the carriage return alone. The line feed sent next then completes that
  // line end and must not count as another line. Of the three commands after it, the last is ended
  // only by the end of the input.
  engine.send("eval\r");
  EXPECT_EQ(engine.readThrough("\n"), reply);
  engine.send("\neval\r\neval\neval");
  EXPECT_EQ(engine.finish().output, reply + reply + reply);
}

TEST_F(Program, NewStopsTheSearchAndPondering) {
  EngineProcess engine;
  engine.send("hard\nsd 100\nlevel 1 100000 0\ngo\n");
  // Output of the second depth proves that the search is under way before "new" arrives.
  engine.readThrough("[2/");
  // The answer to "fen" comes last, so all that "?" could have brought out is in the text searched
  // for a move.
  engine.send("new\n?\nfen\n");
  EXPECT_EQ(engine.readThrough(" 0 1\n").find("My move"), std::string::npos);

  engine.send("setboard "s + MIDDLE_GAME + "\nsd 2\ngo\n");
  engine.readThrough("My move is: ");
  engine.send("perft 4\n");  // Long enough for a ponder search to show itself.
  EXPECT_EQ(engine.finish().output.find("score="), std::string::npos);
}

TEST_F(Program, NewRestoresTheTimeControl) {
  // The old control would allot the move 1 ms of this clock, and the default one allots half an
  // hour.
  EngineProcess engine;
  // The 600 minutes are 36,000,000 ms, which over 2,147,483,647 moves leaves far less than 1 ms
  // for each. Reaching depth 6 therefore shows that "new" dropped this control.
  engine.send("level 2147483647 600 0\nnew\nsd 6\ngo\n");
  EXPECT_NE(engine.readThrough("My move is: ").find("[6/"), std::string::npos);
}

TEST_F(Program, EndsInMidSearchOnQuitOrTheEndOfInput) {
  for (const bool quit : {true, false}) {
    EngineProcess engine;
    // One move in 100,000 minutes, some 69 days, and a depth of 100 keep the search from ending by
    // itself within the test.
    engine.send("sd 100\nlevel 1 100000 0\ngo\n");
    engine.readThrough("[2/");
    if (quit) engine.send("quit\n");
    // After "quit" the input stays open, so that the command alone must end the program.
    const auto ending = quit ? engine.waitForExit() : engine.finish();
    EXPECT_EQ(ending.status, 0);
    EXPECT_EQ(ending.output.find("My move"), std::string::npos);
    EXPECT_EQ(ending.errors, "");
  }
}

TEST_F(Program, ReportsUnreadableInputOnceAndEnds) {
  // The shell opens the root directory as standard input, which succeeds, and it is the program's
  // first read that fails.
  const auto ending = EngineProcess(R"(exec "$0" </)").waitForExit();
  EXPECT_EQ(ending.status, 0);
  EXPECT_EQ(ending.errors, "System error: cannot read the input: Is a directory\n");
}

TEST_F(Program, ReportsALineTooLongToHoldAndGoesOnWithTheNext) {
  if (ZANDREL_SANITIZED) GTEST_SKIP() << "a sanitizer does not run under a memory limit";
  EngineProcess engine(R"(ulimit -v 100000; exec "$0")");
  engine.readStartUp();
  // The limit of about 100 MB has room for the table but not for 50 MB of text besides. The answer
  // to "fen" shows that the rest of the long line was skipped up to its end.
  engine.send(std::string(50'000'000, 'x') + "\r\nfen\n");
  const auto ending = engine.finish();
  EXPECT_EQ(ending.status, 0);
  EXPECT_EQ(ending.output, INITIAL + " 0 1\n"s);
  EXPECT_EQ(ending.errors, "Memory error: there is not enough memory\n");
}

TEST_F(Program, OutlivesTheReaderOfItsOutput) {
  EngineProcess engine;
  engine.readStartUp();
  engine.closeOutput();
  // The board goes to the closed pipe, and the complaint about "sd" on the error stream proves
  // that the program still reads commands after that.
  engine.send("bd\nsd\n");
  const auto ending = engine.finish();
  EXPECT_EQ(ending.status, 0);
  EXPECT_EQ(ending.errors, "Out of range error: the argument of sd is missing\n");
}

}  // namespace
}  // namespace zandrel
