// Reading and writing a position in Forsyth-Edwards notation.

#include "platform/Scanner.h"
#include "position/GameState.h"
#include "position/InvalidInputException.h"
#include "position/Moves.h"
#include "position/Notation.h"

namespace zandrel {
namespace {

constexpr std::size_t USUAL_FEN_LENGTH = 70;

/// K?Q?k?q?
std::string_view takeRights(Scanner& scanner) {
  // The letters are tried on a copy, and the real scanner then advances once, so that one view
  // covers them all. Each letter is optional but the order is fixed: "qK" yields only "q", and
  // FENPattern then fails on the K that is left.
  Scanner ahead = scanner;
  std::size_t length = 0;
  for (const char right : {'K', 'Q', 'k', 'q'}) {
    if (ahead.take(right)) ++length;
  }
  return scanner.advance(length);
}

/// A blank and one or two digits.
bool takeClockField(Scanner& scanner) {
  return scanner.take(' ') && !scanner.takeDigits(2).empty();
}

// Compares the letter with that of all twelve pieces, so getChar stays the one place that defines
// them. A digit or a dash matches none.
std::optional<Piece> pieceWithLetter(char letter) {
  for (const Player player : values<Player>()) {
    for (const PieceType type : values<PieceType>()) {
      if (const Piece piece(type, player); piece.getChar() == letter) return piece;
    }
  }
  return std::nullopt;
}

void appendPlacement(std::string& fen, const GameState::Board& board) {
  for (Square square = 0; square < SQUARE_COUNT; ++square) {
    const bool startsRank = fileOf(square) == 0;
    if (startsRank && square > 0) fen += '/';

    // A rank's first empty square, or one after a piece, opens a run with 1. startsRank is tested
    // first, so square 0 never looks up square -1.
    if (board[square]) {
      fen += board[square]->getChar();
    } else if (startsRank || board[shifted(square, -1)]) {
      fen += '1';
    } else {
      ++fen.back();  // The run of empty squares grows by one.
    }
  }
}

}  // namespace

std::optional<GameState::FENFields> GameState::FENPattern(std::string_view text) {
  Scanner scanner(text);
  FENFields fields;

  // A dash passes here as well, and readPlacement counts it as one empty square.
  fields.placement = scanner.takeRun("pnbrqkPNBRQK-/12345678");
  if (fields.placement.empty() || !scanner.take(' ')) return std::nullopt;

  fields.side = scanner.takeRun("wb", 1);
  if (fields.side.empty() || !scanner.take(' ')) return std::nullopt;

  fields.rights = takeRights(scanner);
  scanner.take('-');
  if (!scanner.take(' ')) return std::nullopt;

  fields.enPassant = takeSquareName(scanner);
  scanner.take('-');
  // The clocks come as a pair or not at all. They are checked for form but not kept.
  if (scanner.atEnd()) return fields;

  const bool hasHalfmoveClock = takeClockField(scanner);
  if (hasHalfmoveClock && takeClockField(scanner) && scanner.atEnd()) return fields;
  return std::nullopt;
}

GameState::GameState(std::string_view fen) {
  const std::optional<FENFields> fields = FENPattern(fen);
  if (!fields || !readPlacement(fields->placement)) {
    throw InvalidInputException("Bad FEN String: " + std::string(fen));
  }

  const auto names = [&](char right) { return fields->rights.find(right) != std::string::npos; };
  activePlayer_ = fields->side == "w" ? Player::WHITE : Player::BLACK;
  castleWhiteKingside_ = names('K');
  castleWhiteQueenside_ = names('Q');
  castleBlackKingside_ = names('k');
  castleBlackQueenside_ = names('q');
  if (!fields->enPassant.empty()) enPassant_ = Moves::toIndex(fields->enPassant);
}

/// Answers whether the text covers exactly the board. Slashes mean nothing, wherever they stand.
bool GameState::readPlacement(std::string_view placement) {
  Square square = 0;
  for (const char symbol : placement) {
    if (symbol == '/') continue;
    // Tested before anything is placed, so a piece after the 64th square is refused instead of
    // written past the board.
    if (square >= SQUARE_COUNT) return false;

    if (const std::optional<Piece> piece = pieceWithLetter(symbol)) createPiece(square, *piece);
    const bool isRun = symbol >= '1' && symbol <= '8';
    // A run can overshoot: an 8 on square 63 gives 71, which a later symbol or the final
    // comparison refuses.
    square = shifted(square, isRun ? symbol - '0' : 1);
  }
  return square == SQUARE_COUNT;
}

// Leaves out the clocks, which FENPattern treats as optional, so the constructor can read the text
// back.
std::string GameState::toFEN() const {
  std::string fen;
  fen.reserve(USUAL_FEN_LENGTH);
  appendPlacement(fen, board_);
  fen += activePlayer_ == Player::WHITE ? " w " : " b ";

  if (castleWhiteKingside_) fen += 'K';
  if (castleWhiteQueenside_) fen += 'Q';
  if (castleBlackKingside_) fen += 'k';
  if (castleBlackQueenside_) fen += 'q';
  // The side field ended in a blank, so a blank here means that no right was written.
  if (fen.ends_with(' ')) fen += '-';

  fen += ' ';
  fen += enPassant_ == NO_SQUARE ? "-" : Moves::toCoOrdinate(enPassant_);
  return fen;
}

}  // namespace zandrel
