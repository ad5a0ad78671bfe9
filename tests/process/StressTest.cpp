#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "process/ProcessFixture.h"
#include "support/Positions.h"
#include "support/RandomFen.h"

namespace zandrel {
namespace {

using namespace std::string_literals;
using Stress = ProcessFixture;

void copyShippedBook() {
  std::filesystem::copy_file(ZANDREL_SOURCE_DIR "/Zandrel.book", "Zandrel.book");
}

/// A user who types anything, at any moment. All that it chooses follows from its seed, though the
/// moves it can choose from, and the timing of the engine's threads, do not.
class RandomUser {
 public:
  RandomUser(EngineProcess& engine, unsigned seed) : engine_(engine), random_(seed) {}

  /// Sends a burst of commands, then a question whose answer shows that all have been dealt with.
  void burst(const char* question, const char* answer) {
    std::string commands;
    for (auto count = 1 + below(6); count > 0; --count) {
      commands += nextCommand();
      commands += pick({"\n", "\n", "\r\n", "\r"});
    }
    engine_.send(commands + question);
    learnMovesFrom(engine_.readThrough(answer));

    // Lets the next burst meet the engine's threads at a different point each time.
    if (below(2) == 0) std::this_thread::sleep_for(std::chrono::microseconds(below(3000)));
  }

 private:
  std::size_t below(std::size_t bound) { return random_() % bound; }

  std::string pick(const std::vector<std::string>& choices) {
    return choices[below(choices.size())];
  }

  std::string nextCommand() {
    // A mangled "perft" could ask for a count that takes years.
    if (below(40) == 0) return pick({"perft 1", "perft 2", "perft -1", "perft 101", "perft"});
    return below(10) == 0 ? mangled(soundCommand()) : soundCommand();
  }

  std::string soundCommand() {
    switch (below(12)) {
      case 0:
      case 1:
      case 2: return pick(recentMoves_);
      case 3:
      case 4: return pick({"go", "go", "hard\ngo", "?"});
      case 5: return pick({"new\nhard", "undo", "remove", "resign\nundo", "resign", "force"});
      case 6: return pick({"hard", "easy", "post", "post", "nopost", "?"});
      case 7: return "sd " + pick({"-1", "1", "2", "2", "3", "4", "12", "2147483647"});
      case 8: return "time " + pick({"-5", "0", "1", "3", "20", "500", "922337203685477580"});
      case 9:
        return "level " + pick({"40 5 0", "1 0:01 0", "0 0 1", "2147483647 0:01 0",
                                "0 153722867280912 9223372036854775"});
      case 10: return below(3) == 0 ? "setboard " + position() : "moves";
      default: return pick({"fen", "eval", "history", "help", "otim 1", "result 1-0 {x}"});
    }
  }

  std::string position() {
    return pick({randomFen(random_), randomFen(random_), MIDDLE_GAME, MANY_QUEENS, ALL_FORCED, LOST,
                 STALEMATE, "8/P6k/8/8/8/8/p6K/8 w KQkq e6"});
  }

  std::string mangled(std::string command) {
    const std::size_t place = below(command.size());
    switch (below(3)) {
      case 0: return command.substr(0, place);
      case 1: return command.insert(place, below(5000), command[place]);
      default: return command.replace(place, 1, 1, static_cast<char>(random_()));
    }
  }

  /// The engine's own variations are the best source of legal moves, and of ponder hits.
  void learnMovesFrom(const std::string& output) {
    static const std::regex MOVE("[a-h][1-8][a-h][1-8][qrbn]?");
    for (std::sregex_iterator move(output.begin(), output.end(), MOVE), end; move != end; ++move) {
      recentMoves_.push_back(move->str());
      if (recentMoves_.size() > 4) recentMoves_.erase(recentMoves_.begin());
    }
  }

  EngineProcess& engine_;
  std::mt19937 random_;
  std::vector<std::string> recentMoves_{"e2e4"};
};

TEST_F(Stress, SurvivesARandomUserInBothLanguages) {
  const char* const chosenSeed = std::getenv("ZANDREL_STRESS_SEED");
  const auto seed = static_cast<unsigned>(chosenSeed ? std::stoul(chosenSeed) : 1);
  SCOPED_TRACE("ZANDREL_STRESS_SEED=" + std::to_string(seed));

  copyShippedBook();
  EngineProcess engine;
  RandomUser user(engine, seed);
  EngineProcess::Ending ending{};
  // Caught here, while the trace can still add the seed to the failure.
  ASSERT_NO_THROW({
    for (int i = 0; i < 2000; ++i) user.burst("bd\n", " TO MOVE\n");
    engine.send("xboard\n");
    for (int i = 0; i < 2000; ++i) user.burst("protover 2\n", "done=1\n");

    engine.send("new\nforce\nsetboard "s + MATE_IN_ONE + "\nlevel 40 50 0\nsd 3\ngo\n");
    engine.readThrough("move a1a8\n1-0 {White mates}\n");
    ending = engine.finish();
  });

  EXPECT_EQ(ending.status, 0);
  std::istringstream errors(ending.errors);
  for (std::string line; std::getline(errors, line);) {
    EXPECT_TRUE(line.starts_with("Out of range error: ")) << line;
  }
}

/// A figure from the kernel's account of the process.
long statusOf(const EngineProcess& engine, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(engine.pid()) + "/status");
  for (std::string word; status >> word;) {
    if (word == field && status >> word) return std::stol(word);
  }
  throw std::runtime_error("no figure for " + field);
}

TEST_F(Stress, MemoryAndThreadsStayBoundedOverAThousandSearches) {
  if (ZANDREL_SANITIZED || !std::filesystem::exists("/proc/self/status")) {
    GTEST_SKIP() << "needs the plain build on Linux";
  }
  copyShippedBook();
  EngineProcess engine;
  const auto residentKilobytesAfter = [&](int searches) {
    for (int search = 0; search < searches; ++search) {
      engine.send("new\nhard\nsetboard "s + MIDDLE_GAME + "\ngo\n");
      engine.readThrough("move ");
    }
    return statusOf(engine, "VmRSS:");
  };
  engine.send("xboard\nsd 2\nlevel 40 100000 0\n");
  const long warmedUp = residentKilobytesAfter(100);
  EXPECT_LE(residentKilobytesAfter(1000), warmedUp + 1500);

  // A search, its timer and a ponder search beside the main thread, and two on their way out.
  EXPECT_LE(statusOf(engine, "Threads:"), 6);
  EXPECT_LE(statusOf(engine, "VmHWM:") * 1024, 70'000'000);
}

}  // namespace
}  // namespace zandrel
