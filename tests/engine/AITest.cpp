/*
 * Plays whole turns with the engine and checks its reports, its printed output and the game's
 * history. Searches and the timer run beside the test's own thread, so the helpers impose an
 * order: RecordingProtocol holds a search at the end of a chosen depth, the engine's lock keeps
 * others out between two calls, and settle() releases the search and waits for it. Helpers that
 * wait for the first held search need a protocol that has held none yet. Circle adds a
 * transposition table filled so that the kings walk in a loop.
 */
#include "engine/AI.h"

#include <climits>
#include <functional>
#include <optional>
#include <utility>

#include "engine/EngineFixture.h"
#include "engine/Score.h"
#include "support/Positions.h"

namespace zandrel {
namespace {

using namespace std::chrono_literals;

/// Tests from the initial position, where shallow searches open b1c3 and expect b8c6 and g1f3.
class Engine : public EngineFixture {
 protected:
  void goAndSettle() {
    ai().go();
    settle();
  }

  /// Starts a search, and returns once it stands still at the end of the given depth.
  void goUntilDepth(int depth) {
    // The depth must be set before go(), or the search could run past it. Waiting for exactly one
    // held search works once per RecordingProtocol, since the count is never reset.
    user->holdAtDepth = depth;
    ai().go();
    ASSERT_TRUE(eventually([&] { return user->held == 1; }));
  }

  /// Lets the engine play b1c3, and returns once its ponder search stands still after depth 3.
  void ponderUntilHeld() {
    // The search for the move ends at depth 2 and so never meets the hold at depth 3; only the
    // ponder search does.
    ai().ponder = true;
    ai().setSearchDepth(2);
    user->holdAtDepth = 3;
    {
      // Under one lock, the first search starts with depth 2, and the limit is already 4 when the
      // ponder search starts.
      const auto lock = ai().lock();
      ai().go();
      ai().setSearchDepth(4);
    }
    ASSERT_TRUE(eventually([&] { return user->held == 1; }));
    const auto lock = ai().lock();
    // Switched off while the ponder search is held, so that the next move is not followed by
    // another one.
    ai().ponder = false;
    ASSERT_EQ(user->reports(), Lines{"b1c3"});
  }

  static void answer(const char* move) {
    // The move and go() share one lock, so no search thread or timer can act between them.
    withGame([&](Game& game) {
      ASSERT_TRUE(game.doMove(move));
      ai().go();
    });
  }

  /// Has the table answer any search of the position with this move and score.
  static void storeAnswer(const GameState& state, const char* text, int score) {
    // An exact score at the depth ceiling is deep enough for any search, so the engine takes it
    // without looking further.
    const Move move = moveNamed(state, text);
    ai().transpositionTable.store(state, Search::DEPTH_CEILING, score,
                                  TranspositionTable::Flag::EXACT, &move);
  }

  /// Arrives at LOST after so many reversible plies.
  static void shuffleIntoLost(int plies) {
    const std::pair<const char*, const char*> round[] = {
        {LOST, "h8g8"},
        {"6k1/8/6K1/8/8/8/8/R7 w - -", "a1a2"},
        {"6k1/8/6K1/8/8/8/R7/8 b - -", "g8h8"},
        {"7k/8/6K1/8/8/8/R7/8 w - -", "a2a1"},
    };
    // Counts back from LOST, which is entry 0. With 98 plies left the index is (4 - 2) % 4 = 2,
    // with 97 it is 3, and with 96 it is 0 again, so the last move always leads into LOST.
    const auto stepWith = [&](int pliesLeft) { return round[(4 - pliesLeft % 4) % 4]; };
    setPosition(stepWith(plies).first);
    withGame([&](Game& game) {
      for (int left = plies; left > 0; --left) ASSERT_TRUE(game.doMove(stepWith(left).second));
    });
  }

  /// An allocation of 1 ms, with a timer that is minutes away.
  static void makeTimeShort() {
    // Ten hours spread over INT_MAX moves leave next to nothing for each, while the grace time, a
    // twentieth of the clock, is still 30 minutes.
    withGame([](Game& game) { game.setClockFormat(ClockFormat(INT_MAX, 0ms)); });
    ai().clock.set(10h);
  }

  // Needs a current search, because the pointer is used unchecked.
  static void waitUntilTheSearchHasUsedTime() {
    ASSERT_TRUE(eventually([] {
      const auto lock = ai().lock();
      return ai().getCurrentSearch()->getElapsedTime() > 1ms;
    }));
  }
};

TEST_F(Engine, StartsWithFiveMinutesAndDepthTwelve) {
  // The old context goes before the clock is read, so the time measured covers only the making of
  // the new one, whose clock may already be running.
  context.reset();
  const Instant start = now();
  outputOf([&] { context.emplace(); });
  Zandrel::setProtocol(user);
  const Milliseconds used = 5min - ai().clock.left();
  EXPECT_TRUE(used >= 0ms && used <= now() - start) << used.count();

  // With forced moves each depth is quick and reports one line, so the lines count the default
  // depth.
  setPosition(ALL_FORCED);
  goAndSettle();
  EXPECT_EQ(user->thinking().size(), 12U);
}

TEST_F(Engine, MovesAtItsDepthLimit) {
  ai().force = true;
  ai().setSearchDepth(3);
  goAndSettle();
  EXPECT_EQ(user->thinking().size(), 3U);
  EXPECT_EQ(user->reports(), Lines{"b1c3"});
  EXPECT_EQ(history(), "1. b1c3 ");
  EXPECT_FALSE(ai().force);
}

// Depth 100 is out of reach and the timer is half an hour off, so only the check between two
// depths can end this search. Which move it finds depends on the machine, hence only the count.
TEST_F(Engine, MovesWhenAnotherDepthIsUnaffordable) {
  makeTimeShort();
  ai().setSearchDepth(100);
  goAndSettle();
  EXPECT_EQ(user->reports().size(), 1U);
}

// A further depth is affordable within a seventh of the allocation. The whole 700 hours allow 100,
// so 99 pass; two thirds of them would allow under 67.
TEST_F(Engine, PlansItsTimeByTheMoveNumber) {
  withGame([](Game& game) {
    game.setClockFormat(ClockFormat(2, 0ms));
    ASSERT_TRUE(game.doMove("e2e4") && game.doMove("e7e5"));
    ai().clock.set(700h);
    ai().go();
    // The session's last move gets the whole clock, and the one before it two thirds.
    EXPECT_TRUE(ai().getCurrentSearch()->enoughTimeLeft(99h));
  });
}

// The search stays held at depth 1, so nothing but the timer can play the move.
TEST_F(Engine, MovesWhenTheTimerFires) {
  ai().clock.set(100ms);
  {
    const auto lock = ai().lock();  // Keeps the timer back until there is a move.
    goUntilDepth(1);
  }
  EXPECT_TRUE(eventually([] { return history() == "1. b1c3 "; }));
  settle();
  EXPECT_EQ(user->reports(), Lines{"b1c3"});
}

TEST_F(Engine, TheTimerWaitsOutTheGraceTime) {
  // An allocation of 1 ms, and a twentieth of the clock as grace.
  makeTimeShort();
  // Replaces the ten hours: the grace time is now 6 s / 20 = 300 ms, and the bound below leaves 50
  // ms of tolerance.
  ai().clock.set(6s);
  const Instant start = now();
  {
    const auto lock = ai().lock();
    goUntilDepth(1);
  }
  EXPECT_TRUE(eventually([] { return history() == "1. b1c3 "; }));
  EXPECT_GE(now() - start, 250ms);
}

TEST_F(Engine, MovesWhenToldToAndThinksNoFurther) {
  ai().clock.set(Milliseconds::max());
  goUntilDepth(2);
  waitUntilTheSearchHasUsedTime();
  EXPECT_EQ(history(), "") << "an endless delay must not wrap around";

  // The search is still held, so this call itself plays the best move so far. The second call must
  // add no report, and the released search no third depth.
  ai().moveNow();
  EXPECT_EQ(history(), "1. b1c3 ");
  ai().moveNow();
  settle();
  EXPECT_EQ(user->reports(), Lines{"b1c3"});
  EXPECT_EQ(user->thinking().size(), 2U);
}

TEST_F(Engine, AStoppedSearchReportsNothingAndCannotEndItsSuccessor) {
  ai().setSearchDepth(1);
  goUntilDepth(1);
  ai().destroyThreads();

  ai().setSearchDepth(3);
  // Changing the depth also releases the first search, which waits only while its own depth is the
  // chosen one. The second is then held at depth 3, so the join below can only be waiting for the
  // first.
  user->holdAtDepth = 3;
  ai().go();
  ASSERT_TRUE(eventually([&] { return user->held == 2; }));
  ai().joinStoppedThreads();
  EXPECT_EQ(user->reports(), Lines{});

  settle();
  EXPECT_EQ(user->reports(), Lines{"b1c3"});
}

TEST_F(Engine, ResignsOnSeeingItselfMated) {
  setPosition(LOST);
  // Even with pondering on, no search may follow the end of the game.
  ai().ponder = true;
  const std::string output = outputOf([&] { goAndSettle(); });
  EXPECT_EQ(output, "1-0 {Black resigns}\n");
  EXPECT_EQ(user->reports(), Lines{});
  EXPECT_EQ(ai().getCurrentSearch(), nullptr);
}

// A score of -MATE_SCORE + n is a mate in n moves, or 2n plies. From 98 reversible plies, mate in
// one falls on ply 100 and Black resigns; from 99, Black's own move completes the 100 and draws.
// Mate in 50 fits from 0 plies but not from 1. Longer mates lead to resignation in these cases,
// down to -10401, while -10400 does not count as a mate.
TEST_F(Engine, ResignsUnlessTheFiftyMoveRuleComesBeforeTheMate) {
  const std::string resignation = "1-0 {Black resigns}\n";
  const struct {
    int reversiblePlies;
    std::optional<int> storedScore;  // Without one, the search finds the mate in one.
    std::string result;
  } cases[] = {
      {98, std::nullopt, resignation},
      {99, std::nullopt, "1/2-1/2 {50-move rule}\n"},
      {0, -MATE_SCORE + 50, resignation},
      {1, -MATE_SCORE + 50, ""},
      {1, -MATE_SCORE + 51, resignation},
      {99, -10401, resignation},
      {0, -10400, ""},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.reversiblePlies << " plies, stored score "
                                    << test.storedScore.value_or(0));
    restart();
    shuffleIntoLost(test.reversiblePlies);
    // The hash leaves out the count of reversible plies, so an entry stored for a fresh LOST also
    // answers the position reached by shuffling.
    if (test.storedScore) storeAnswer(GameState(LOST), "h8g8", *test.storedScore);
    EXPECT_EQ(outputOf([&] { goAndSettle(); }), test.result);
    EXPECT_EQ(user->reports(), test.result == resignation ? Lines{} : Lines{"h8g8"});
  }
}

// Black has a knight and two pawns against eleven queens, yet the one report shows a move and not
// a resignation.
TEST_F(Engine, PlaysOnHoweverFarBehindInMaterial) {
  setPosition("6nk/6pp/8/8/8/8/QQQQQQ2/KQQQQQ2 b - -");
  ai().setSearchDepth(1);
  goAndSettle();
  EXPECT_EQ(user->reports().size(), 1U);
}

TEST_F(Engine, HasNothingToPlayInStalemate) {
  setPosition(STALEMATE);
  goAndSettle();
  EXPECT_EQ(user->reports(), Lines{"nothing to play"});
  EXPECT_EQ(user->thinking(), Lines{});
}

// The search is held at its last depth while the game changes, and would otherwise act as soon as
// it is released. After two more plies Black is to move again, so the side to move alone cannot
// tell the positions apart. In the last case the stale result would be a resignation, which would
// show in the output.
TEST_F(Engine, DropsASearchThatTheGameHasLeftBehind) {
  const struct {
    const char* fen;
    const char* lastMove;
    std::function<void(Game&)> meanwhile;
  } cases[] = {
      {INITIAL, "e2e4", [](Game& game) { game.resign(); }},
      {INITIAL, "e2e4", [](Game& game) { game.undo(); }},
      {INITIAL, "e2e4", [](Game& game) { game.doMove("e7e5") && game.doMove("a2a3"); }},
      {"7k/8/6K1/8/8/8/R7/8 w - -", "a2a1", [](Game& game) { game.undo(); }},  // Black is lost.
  };
  for (const auto& test : cases) {
    restart();
    setPosition(test.fen);
    ASSERT_TRUE(withGame([&](Game& game) { return game.doMove(test.lastMove); }));
    ai().ponder = true;
    ai().setSearchDepth(3);
    goUntilDepth(3);
    // Swallows what the change itself prints, such as a resignation, so that the next check sees
    // only what the search prints.
    outputOf([&] { withGame(test.meanwhile); });

    EXPECT_EQ(outputOf([&] { settle(); }), "");
    EXPECT_EQ(user->reports(), Lines{});
    EXPECT_EQ(ai().getCurrentSearch(), nullptr);
  }
}

TEST_F(Engine, SurvivesAFailureOnTheSearchThread) {
  user->failAtDepth = 2;
  const std::string errors = errorOutputOf([&] {
    ai().go();
    // The line is recorded before the exception is thrown, so two lines mean that depth 1 had
    // already yielded a move for moveNow() to play.
    EXPECT_TRUE(eventually([&] { return user->thinking().size() == 2; }));
    ai().moveNow();
    settle();
  });
  EXPECT_EQ(errors, "Internal error: planted\n");
  EXPECT_EQ(user->reports(), Lines{"b1c3"});
}

TEST_F(Engine, APonderHitLetsTheSearchRunOn) {
  ponderUntilHeld();
  // While the engine ponders it is not its turn, so this must neither play a move nor cut the
  // later search short.
  ai().moveNow();
  answer("b8c6");
  EXPECT_EQ(user->reports(), Lines{"b1c3"});

  ai().setSearchDepth(1);  // Too late for the search under way.
  settle();
  EXPECT_EQ(user->reports(), (Lines{"b1c3", "g1f3"}));
  EXPECT_TRUE(user->thinking().back().starts_with("4 "));
}

TEST_F(Engine, APonderHitStartsTheTimer) {
  ponderUntilHeld();
  // The allocation exceeds seven times the time used, or the hit would move at once. After 100 ms
  // of pondering it is 1 s and the clock 20 s; the timer is due about 2 s after the hit, and the
  // test asks for at least 1.5 s.
  const Instant earliestMove = withGame([](Game& game) {
    // In sudden death, the allocation and the grace time are a twentieth of the clock each.
    const Milliseconds allocation = 7 * ai().getCurrentSearch()->getElapsedTime() + 300ms;
    game.setClockFormat(ClockFormat(0ms, 0ms));
    ai().clock.set(20 * allocation);
    const Instant hit = now();
    answer("b8c6");
    // A stalled machine can leave the search short of time, and then it has moved already.
    return ai().getCurrentSearch() ? hit + allocation * 3 / 2 : hit;
  });
  EXPECT_TRUE(eventually([] { return history() == "1. b1c3 b8c6 2. g1f3 "; }));
  EXPECT_GE(now(), earliestMove);
  settle();
  EXPECT_EQ(user->reports().size(), 2U);
}

TEST_F(Engine, APonderHitShortOfTimeMovesAtOnce) {
  ponderUntilHeld();
  makeTimeShort();
  waitUntilTheSearchHasUsedTime();
  answer("b8c6");
  // Checked without waiting: the search is still held, so the move must have been played within
  // go() itself.
  EXPECT_EQ(history(), "1. b1c3 b8c6 2. g1f3 ");
  settle();
  EXPECT_EQ(user->reports().size(), 2U);
}

TEST_F(Engine, AHitHoweverShortOfTimeWaitsForDepthOne) {
  // The second go() must come before the thread has a move, yet after the clock has ticked. That
  // cannot be arranged, but it happens many times in so many rounds.
  ai().setSearchDepth(1);
  for (int round = 0; round < 500; ++round) {
    setPosition(INITIAL);
    makeTimeShort();
    withGame([](Game& /*game*/) {
      ai().go();
      // The position has not changed, so this second call counts as a hit on the search just
      // started.
      ai().go();
    });
    settle();
  }
  EXPECT_EQ(user->reports(), Lines(500, "b1c3"));
}

TEST_F(Engine, APonderHitOnAFinishedSearchMovesAtOnce) {
  ponderUntilHeld();
  // The ponder search runs to its end but keeps its move to itself until the opponent has replied.
  settle();
  EXPECT_EQ(user->reports(), Lines{"b1c3"});
  answer("b8c6");
  EXPECT_EQ(user->reports(), (Lines{"b1c3", "g1f3"}));
}

TEST_F(Engine, APonderMissStartsAfresh) {
  ponderUntilHeld();
  // Depth 2 keeps the new search clear of the hold at depth 3, where the old one still stands. The
  // new one must therefore finish without waiting for it.
  ai().setSearchDepth(2);
  answer("d7d5");
  EXPECT_TRUE(eventually([&] { return user->reports().size() == 2; }));
  settle();
  EXPECT_EQ(history(), "1. b1c3 d7d5 2. " + user->reports().back() + ' ');
  EXPECT_EQ(user->reports().size(), 2U);
}

TEST_F(Engine, PlaysFromTheBookWithoutThinking) {
  directory.writeBook(std::string(INITIAL) + "\na2a3{1}\n" +
                      "rnbqkbnr/pppppppp/8/8/8/P7/1PPPPPPP/RNBQKBNR b KQkq -\ne7e4{1}\n");
  // The book is read when the engine is made, so it has to be written first.
  restart();
  ai().go();
  ai().go();
  // Black's book move e7e4 is reported as an error, and neither played nor replaced by a search.
  EXPECT_EQ(user->reports(), (Lines{"a2a3", "Illegal move in book"}));
  EXPECT_EQ(history(), "1. a2a3 ");
  EXPECT_EQ(ai().getCurrentSearch(), nullptr);
}

TEST_F(Engine, DoesNotPonderWhatTheBookCovers) {
  // This is the position after b1c3 and the expected reply b8c6. The initial position is not in
  // the book, so the first move still takes a search.
  directory.writeBook("r1bqkbnr/pppppppp/2n5/8/8/2N5/PPPPPPPP/R1BQKBNR w KQkq -\ne2e4{1}\n");
  restart();
  ai().ponder = true;
  ai().setSearchDepth(2);
  goAndSettle();
  EXPECT_EQ(user->reports(), Lines{"b1c3"});
  EXPECT_EQ(ai().getCurrentSearch(), nullptr);
}

/// White could mate by a1a8, but the table has both kings step aside and back again.
class Circle : public Engine {
 protected:
  void storeAndEnter(int whitesScore) {
    GameState state(MATE_IN_ONE);
    int score = whitesScore;
    // Each position gets the score as its side to move sees it, so the sign changes with every
    // ply.
    for (const char* move : {"e1e2", "g8h8", "e2e1", "h8g8"}) {
      storeAnswer(state, move, score);
      state.doMove(moveNamed(state, move));
      score = -score;
    }
    setPosition(MATE_IN_ONE);
    goAndSettle();
  }

  void goRound() {
    // The first reply brings the king back to e1; the second restores the starting position and
    // closes the circle.
    for (const char* reply : {"g8h8", "h8g8"}) {
      answer(reply);
      settle();
    }
  }
};

TEST_F(Circle, OfMatesIsBrokenWhenItCloses) {
  for (const bool ponder : {false, true}) {
    restart();
    ai().ponder = ponder;
    storeAndEnter(MATE_SCORE - 5);
    EXPECT_EQ(outputOf([&] { goRound(); }), "1-0 {White mates}\n") << "ponder " << ponder;
    EXPECT_EQ(user->reports(), (Lines{"e1e2", "e2e1", "a1a8"}));
  }
}

// A score of MATE_THRESHOLD is not yet a mate, so the repetition is allowed, and the unrelated
// entry for LOST shows that the table was not emptied.
TEST_F(Circle, WithoutAMateGoesOnAndCostsTheTableNothing) {
  storeAnswer(GameState(LOST), "h8g8", -MATE_SCORE + 1);
  storeAndEnter(MATE_THRESHOLD);
  goRound();
  EXPECT_EQ(user->reports(), (Lines{"e1e2", "e2e1", "e1e2"}));
  EXPECT_TRUE(ai().transpositionTable.exists(GameState(LOST).hash()));
}

// The same position comes up three times here, but never by play going round, so the stored e1e2
// must stand each time.
TEST_F(Circle, IsNotClosedByTakingBackOrByANewGame) {
  storeAndEnter(MATE_SCORE - 5);
  withGame([](Game& game) { game.undo(); });
  goAndSettle();

  setPosition(MATE_IN_ONE);
  goAndSettle();
  EXPECT_EQ(user->reports(), Lines(3, "e1e2"));
}

}  // namespace
}  // namespace zandrel
