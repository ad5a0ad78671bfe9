#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/AI.h"
#include "engine/Search.h"
#include "frontend/CommunicationProtocol.h"
#include "main/Zandrel.h"
#include "position/Game.h"
#include "support/Capture.h"
#include "support/TemporaryDirectory.h"
#include "support/Waiting.h"

namespace zandrel {

using Lines = std::vector<std::string>;

/// Records the engine's reports. It can also hold a search still, or make it fail, at the end of a
/// chosen depth, which is how tests put the threads in a known order.
class RecordingProtocol : public CommunicationProtocol {
 public:
  void showThinking(int depth, int selectiveDepth, int score, int /*elapsedMs*/, std::int64_t nodes,
                    std::int64_t evaluations, std::string_view variation) override {
    std::ostringstream line;
    line << depth << ' ' << selectiveDepth << ' ' << score << ' ' << nodes << ' ' << evaluations
         << ' ' << variation;
    record(thinking_, line.str());

    if (depth == failAtDepth) throw std::runtime_error("planted");
    if (depth != holdAtDepth) return;
    ++held;
    EXPECT_TRUE(eventually([&] { return depth != holdAtDepth; }));
  }

  void AIMove(std::string_view move) override { record(reports_, std::string(move)); }
  void error(std::string_view text) override { record(reports_, std::string(text)); }
  void processCommand(std::string_view /*line*/) override {}
  void notify(std::string_view /*text*/) override {}

  /// Each line has the depth, selective depth, score, nodes, evaluations and variation.
  Lines thinking() { return copyOf(thinking_); }

  /// Moves and errors.
  Lines reports() { return copyOf(reports_); }

  std::atomic<int> holdAtDepth = 0;
  std::atomic<int> failAtDepth = 0;
  std::atomic<int> held = 0;  ///< How many searches have been held so far.

 private:
  void record(Lines& lines, std::string line) {
    const std::scoped_lock lock(mutex_);
    lines.push_back(std::move(line));
  }

  Lines copyOf(const Lines& lines) {
    const std::scoped_lock lock(mutex_);
    return lines;
  }

  std::mutex mutex_;
  Lines thinking_;
  Lines reports_;
};

/// A process context with time to spare, no book, and a RecordingProtocol.
class EngineFixture : public testing::Test {
 protected:
  void SetUp() override { restart(); }
  void TearDown() override { user->holdAtDepth = 0; }

  /// A new engine, with an empty table and whatever book the directory holds.
  void restart() {
    context.reset();
    outputOf([&] { context.emplace(); });
    user = std::make_shared<RecordingProtocol>();
    Zandrel::setProtocol(user);
    ai().clock.set(std::chrono::hours(1000));
  }

  static AI& ai() { return Zandrel::getAI(); }

  /// Runs the action on the game as a command does, under the engine's lock.
  template <typename Action>
  static auto withGame(Action action) {
    const auto lock = ai().lock();
    return action(Zandrel::getGame());
  }

  static void setPosition(const char* fen) {
    withGame([&](Game& game) { game.setState(std::make_unique<GameState>(fen)); });
  }

  static std::string history() {
    return withGame([](Game& game) { return game.getMoveHistoryString(); });
  }

  /// Lets any held search go on, and waits until the engine has no thread left.
  void settle() {
    user->holdAtDepth = 0;
    EXPECT_TRUE(eventually([] {
      const auto lock = ai().lock();
      return !ai().getCurrentSearch() || ai().getCurrentSearch()->isFinished();
    }));
    ai().joinStoppedThreads();
  }

  TemporaryDirectory directory;
  std::shared_ptr<RecordingProtocol> user;
  std::optional<Zandrel::Lifetime> context;
};

}  // namespace zandrel
