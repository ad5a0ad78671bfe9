/*
 * Checks move generation, making and undoing moves, hashing and check detection on positions read
 * from FEN text, many of them without kings or otherwise unreachable in play. A state is changed
 * in place, so undoMove() has to mirror doMove() exactly; the random walk compares the state at
 * each step with one built afresh from its text.
 */
#include "position/GameState.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "position/Moves.h"
#include "support/Positions.h"
#include "support/RandomFen.h"

namespace zandrel {
namespace {

std::string legalMovesOf(const char* fen) {
  GameState state(fen);
  std::string text;
  for (const Move& move : state.getLegalMoves()) {
    if (!text.empty()) text += ' ';
    text += move.toString();
  }
  return text;
}

TEST(Generation, MovesComeInTheirFixedOrder) {
  // Pieces come in square order from a8 to h1, and castling comes last, king side first. Pawns
  // push before they capture and promote to q, r, b and n in turn.
  const std::pair<const char*, const char*> cases[] = {
      {INITIAL,
       "a2a3 a2a4 b2b3 b2b4 c2c3 c2c4 d2d3 d2d4 e2e3 e2e4 f2f3 f2f4 g2g3 g2g4 h2h3 h2h4 "
       "b1a3 b1c3 g1f3 g1h3"},
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -",
       "a1a2 a1a3 a1a4 a1a5 a1a6 a1a7 a1a8 a1b1 a1c1 a1d1 e1e2 e1d1 e1f1 e1d2 e1f2 "
       "h1h2 h1h3 h1h4 h1h5 h1h6 h1h7 h1h8 h1g1 h1f1 e1g1 e1c1"},
      {"r3k2r/8/8/8/3b4/8/8/4K3 b kq -",
       "a8b8 a8c8 a8d8 a8a7 a8a6 a8a5 a8a4 a8a3 a8a2 a8a1 e8e7 e8d8 e8f8 e8d7 e8f7 "
       "h8h7 h8h6 h8h5 h8h4 h8h3 h8h2 h8h1 h8g8 h8f8 "
       "d4c5 d4b6 d4a7 d4e5 d4f6 d4g7 d4e3 d4f2 d4g1 d4c3 d4b2 d4a1 e8g8 e8c8"},
      {"3r4/4P3/8/8/8/8/8/8 w - -", "e7e8q e7e8r e7e8b e7e8n e7d8q e7d8r e7d8b e7d8n"},
      {"8/8/8/8/3pP3/2N5/8/8 b - e3", "d4d3 d4c3 d4e3"},
      {"8/8/8/2ppp3/2pQp3/2ppp3/8/8 w - -", "d4d5 d4e4 d4d3 d4c4 d4c5 d4e5 d4e3 d4c3"},
      {"P7/8/8/8/8/4n3/4P3/7P w - -", "h1h2"},
  };
  for (const auto& [fen, moves] : cases) EXPECT_EQ(legalMovesOf(fen), moves) << fen;
}

TEST(Generation, EnPassantAndCastlingNeedMoreThanTheirFenField) {
  // A right or square in the text is only a claim. En passant needs an enemy pawn to take, an
  // empty target and the proper rank; castling needs king and rook on their home squares. An
  // attacked b1 does not hinder castling, an attacked d1 does.
  const struct {
    const char* fen;
    const char* move;
    bool offered;
  } cases[] = {
      {"4k3/8/8/3pP3/8/8/8/4K3 w - d6", "e5d6", true},
      {"4k3/8/3N4/3pP3/8/8/8/4K3 w - d6", "e5d6", false},
      {"4k3/8/8/3nP3/8/8/8/4K3 w - d6", "e5d6", false},
      {"4k3/8/8/3PP3/8/8/8/4K3 w - d6", "e5d6", false},
      {"4k3/8/8/8/3pP3/8/8/4K3 w - d5", "e4d5", false},
      {"1r2k3/8/8/8/8/8/8/R3K3 w Q -", "e1c1", true},
      {"3rk3/8/8/8/8/8/8/R3K3 w Q -", "e1c1", false},
      {"4k3/8/8/8/8/8/8/K6R w K -", "e1g1", false},
      {"4k3/8/8/8/8/8/8/4K3 w K -", "e1g1", false},
      {"4k2n/8/8/8/8/8/8/4K3 b k -", "e8g8", false},
  };
  for (const auto& [fen, move, offered] : cases) {
    EXPECT_EQ(legalMovesOf(fen).find(move) != std::string::npos, offered) << fen;
  }
}

TEST(Generation, HasNoBoundOnTheNumberOfMoves) {
  // These are 288 moves, more than a buffer for 256 would hold.
  EXPECT_EQ(GameState(MANY_QUEENS).getLegalMoves().size(), 36U * 8);
}

TEST(Check, ConcernsTheFirstKingOnly) {
  // The first king is the one met first from a8: in the second position the king on b1 is
  // attacked, but the one on a8 counts. Without a king there is no check.
  EXPECT_TRUE(GameState("K6r/8/8/8/8/8/8/1K6 w - -").isInCheck(Player::WHITE));
  EXPECT_FALSE(GameState("K7/8/8/8/8/8/8/1K5r w - -").isInCheck(Player::WHITE));
  EXPECT_FALSE(GameState("Q6r/8/8/8/8/8/8/8 w - -").isInCheck(Player::WHITE));
}

TEST(Making, MovesUpdateTheRightsAndTheEnPassantSquare) {
  const char* const fen = "r3k2r/1P6/8/3pP3/8/8/6P1/R3K2R w KQkq d6";
  const std::pair<const char*, const char*> cases[] = {
      {"g2g4", "r3k2r/1P6/8/3pP3/6P1/8/8/R3K2R b KQkq g3"},
      {"e5d6", "r3k2r/1P6/3P4/8/8/8/6P1/R3K2R b KQkq -"},
      {"b7a8n", "N3k2r/8/8/3pP3/8/8/6P1/R3K2R b KQk -"},
      {"h1h8", "r3k2R/1P6/8/3pP3/8/8/6P1/R3K3 b Qq -"},
      {"e1f1", "r3k2r/1P6/8/3pP3/8/8/6P1/R4K1R b kq -"},
      {"e1c1", "r3k2r/1P6/8/3pP3/8/8/6P1/2KR3R b kq -"},
  };
  // Stays unmoved while its copies are played on, which shows that they share no state that a move
  // changes. Rook takes rook on h8 strikes out K and k at once, leaving Qq.
  const GameState original(fen);
  for (const auto& [move, after] : cases) {
    GameState copy(original);
    ASSERT_TRUE(copy.doMove(moveNamed(copy, move)));
    EXPECT_EQ(copy.toFEN(), after);
    EXPECT_EQ(original.toFEN(), fen);
  }
}

TEST(Making, CastlesFromTheTableAlone) {
  GameState state("8/8/8/8/8/8/8/4K3 w K -");
  // Built directly, because the generator offers no castling without a rook. Making it moves the
  // king and drops the right, yet must put no rook on f1.
  const Move move(state, Move::Castle::WK);
  ASSERT_TRUE(state.doMove(move));
  EXPECT_EQ(state.toFEN(), "8/8/8/8/8/8/8/6K1 b - -");
  state.undoMove(move);
  EXPECT_EQ(state.toFEN(), "8/8/8/8/8/8/8/4K3 w K -");
}

/// Plays a random line and takes it back, holding each position against one read afresh.
void wander(GameState& state, std::mt19937& random, int plies) {
  const std::string fen = state.toFEN();
  // Compared again after the undo: equal text is not enough, the same piece objects must be back.
  const GameState::Board board = state.getBoard();
  const MoveList moves = state.getLegalMoves();
  GameState fresh(fen);
  // The hash carried along through the moves must equal the one of a state read from text.
  ASSERT_EQ(state.hash(), fresh.hash()) << fen;
  ASSERT_EQ(moves.size(), fresh.getLegalMoves().size()) << fen;

  if (plies > 0 && !moves.empty()) {
    const Move& move = moves[random() % moves.size()];
    ASSERT_TRUE(state.doMove(move)) << fen;
    wander(state, random, plies - 1);
    state.undoMove(move);
  }
  ASSERT_EQ(state.toFEN(), fen);
  ASSERT_TRUE(state.getBoard() == board) << "other piece objects than before in " << fen;
}

TEST(Making, AnyAcceptedPositionEndsAsItBegan) {
  std::mt19937 random(1);
  // A failed ASSERT leaves only the innermost call of wander(), so the loop has to look for
  // failures itself.
  for (int round = 0; round < 2000 && !HasFailure(); ++round) {
    GameState state(randomFen(random));
    wander(state, random, 8);
  }
}

TEST(MoveHash, PacksTheSquaresAndThePromotion) {
  // The start square counts 512 times and the target 8 times, with the promotion below them: 52 *
  // 512 + 36 * 8 = 26912, and 12 * 512 + 4 * 8 + 4 = 6180, where the last 4 is the queen.
  EXPECT_EQ(moveNamed(GameState(), "e2e4").hash(), 26912);
  EXPECT_EQ(moveNamed(GameState("8/4P3/8/8/8/8/8/8 w - -"), "e7e8q").hash(), 6180);
}

TEST(Zobrist, EveryFieldOfThePositionCounts) {
  std::set<PositionHash> keys;
  // The later texts change the piece, its colour, its square, the side, a right or the en passant
  // square of the first, so a field left out of the hash would repeat a key.
  for (const char* fen :
       {"K78888888 w - -", "k78888888 w - -", "Q78888888 w - -", "1K68888888 w - -",
        "K78888888 b - -", "K78888888 w K -", "K78888888 w Q -", "K78888888 w k -",
        "K78888888 w q -", "K78888888 w - a8", "K78888888 w - h1"}) {
    EXPECT_TRUE(keys.insert(GameState(fen).hash()).second) << fen;
  }
}

TEST(BestCapture, IsTheLeastValuableLegalOne) {
  // Value rises from pawn through knight, bishop, rook and queen to king. En passant does not
  // count, as its target square is empty, and a capturing pawn promotes to a queen.
  const struct {
    const char* fen;
    const char* target;
    const char* capture;
  } cases[] = {
      {"8/1B6/1N2K3/Q2n3R/2P1P3/8/8/8 w - -", "d5", "c4d5"},
      {"8/1B6/1N2KN2/Q2n3R/8/8/8/8 w - -", "d5", "b6d5"},
      {"8/1B6/4K3/Q2n3R/8/8/8/8 w - -", "d5", "b7d5"},
      {"3Q4/8/4K3/3n3R/8/8/8/8 w - -", "d5", "h5d5"},
      {"8/8/4K3/Q2n4/8/8/8/8 w - -", "d5", "a5d5"},
      {"8/8/4K3/3n4/8/8/8/8 w - -", "d5", "e6d5"},
      {"8/8/8/3n4/3Q4/8/8/3R4 w - -", "d5", "d4d5"},     // The rook stands behind the queen.
      {"4r3/8/8/3n4/4P3/8/8/3RK3 w - -", "d5", "d1d5"},  // The pawn is pinned.
      {"8/8/4K3/3n4/8/8/8/3r4 w - -", "d5", "none"},     // The king may not take a guarded piece.
      {"8/8/8/3pP3/8/8/8/8 w - d6", "d6", "none"},
      {"8/8/8/3N4/4P3/8/8/8 w - -", "d5", "none"},
      {"r7/1P6/8/8/8/8/8/8 w - -", "a8", "b7a8q"},
      {"8/8/8/8/8/8/p1p5/1R6 b - -", "b1", "a2b1q"},
  };
  for (const auto& [fen, target, capture] : cases) {
    GameState state(fen);
    const std::optional<Move> move = Move::getBestCapture(state, Moves::toIndex(target));
    EXPECT_EQ(move ? move->toString() : "none", capture) << fen;
    EXPECT_EQ(state.toFEN(), fen);
  }
}

}  // namespace
}  // namespace zandrel
