#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "position/Move.h"
#include "position/Piece.h"
#include "position/Square.h"
#include "position/TargetList.h"
#include "position/Zobrist.h"

namespace zandrel {

/// One chess position: the pieces, the side to move, the castling rights and the en-passant square.
///
/// It need not be one that play can reach. A side may have no king or several, and the rights and
/// the en-passant square may contradict the pieces. One thread at a time may use a position.
class GameState {
 public:
  /// Null stands for an empty square.
  using Board = PerSquare<Piece*>;

  /// The fields of a FEN text, as views into it. A field that says "none" is empty.
  struct FENFields {
    std::string_view placement;
    std::string_view side;
    std::string_view rights;
    std::string_view enPassant;
  };

  /// Matches the whole text against
  /// ([pnbrqkPNBRQK\-\/1-8]+) ([wb]) (K)?(Q)?(k)?(q)?\-? ([a-h][1-8])?\-?(?: (\d{1,2}) (\d{1,2}))?
  static std::optional<FENFields> FENPattern(std::string_view text);

  /// The initial position.
  GameState();

  /// Throws InvalidInputException unless the text matches FENPattern and covers exactly 64 squares.
  /// The two clock fields are ignored.
  explicit GameState(std::string_view fen);

  /// A deep copy, with pieces of its own.
  GameState(const GameState& other);

  /// Assignment would overwrite the pieces that this position's moves point at.
  GameState& operator=(const GameState&) = delete;

  /// The first four fields of FEN.
  std::string toFEN() const;

  PositionHash hash() const { return Zobrist::hash(*this); }

  const Board& getBoard() const { return board_; }
  Player getActivePlayer() const { return activePlayer_; }
  Square getEnPassant() const { return enPassant_; }
  bool canCastleWhiteKingside() const { return castleWhiteKingside_; }
  bool canCastleWhiteQueenside() const { return castleWhiteQueenside_; }
  bool canCastleBlackKingside() const { return castleBlackKingside_; }
  bool canCastleBlackQueenside() const { return castleBlackQueenside_; }

  SquareSet squaresOf(Player player) const { return squaresByPlayer_[player]; }
  SquareSet squaresOf(Player player, PieceType type) const { return squaresByType_[player][type]; }

  /// Pseudo-legal moves: doMove() may still refuse one. The search's results depend on their order.
  /// The board is read like a page, `Moves` ranks a piece's targets, and castling closes the list.
  MoveList generateMoves() const;

  /// The same, replacing the contents of a list whose memory the caller wants to use again.
  void generateMoves(MoveList& moves) const;

  /// The generated moves that doMove() accepts. Each is tried out and taken back.
  MoveList getLegalMoves();
  bool isLegal(const Move& move);

  /// Whether a piece of `attacker` attacks the square. Pins and en passant play no part.
  bool isCoveredBy(Player attacker, Square square) const;

  /// Whether the opponent of the side to move attacks the square.
  bool isUnderAttack(Square square) const;

  /// Only the side's first king from a8 counts, and a side without one is never in check.
  bool isInCheck(Player player) const;

  /// The first occupied square of the ray if it is one of `attackers`, otherwise NO_SQUARE.
  Square findAttackerAlong(const TargetList& ray, SquareSet attackers) const;

  /// Makes the move, unless it leaves the mover in check: then nothing changes.
  bool doMove(const Move& move);

  /// Takes back the last move made.
  void undoMove(const Move& move);

 private:
  bool readPlacement(std::string_view placement);
  void createPiece(Square square, const Piece& model);

  void addPieceMoves(MoveList& moves, Square source) const;
  void addSteps(MoveList& moves, Square source, const TargetTable& steps) const;
  void addSlides(MoveList& moves, Square source, Rays rays) const;
  void addPawnPushes(MoveList& moves, Square source) const;
  void addPawnCaptures(MoveList& moves, Square source) const;
  void addPawnMove(MoveList& moves, Square source, Square dest) const;
  bool isEnPassantPlausible() const;
  bool holdsRight(Move::Castle castle) const;
  bool isCastlingPossible(Move::Castle castle) const;
  bool isReachedAlong(Rays rays, Square square, SquareSet attackers) const;

  Piece* lift(Square square);
  void place(Square square, Piece* piece);
  void flipOccupancy(Square square, const Piece& piece);
  void flipCastlingRights(const Move& move);

  Board board_{};
  Player activePlayer_ = Player::WHITE;
  bool castleWhiteKingside_ = false;
  bool castleWhiteQueenside_ = false;
  bool castleBlackKingside_ = false;
  bool castleBlackQueenside_ = false;
  Square enPassant_ = NO_SQUARE;

  /// What the board points at. Each piece lives, for good, in the slot of the square it began on.
  PerSquare<std::optional<Piece>> pieces_{};

  // The board again, as sets. Only lift() and place() write to the board, and they keep these true.
  PerPlayer<SquareSet> squaresByPlayer_{};
  PerPlayer<PerPieceType<SquareSet>> squaresByType_{};
};

}  // namespace zandrel
