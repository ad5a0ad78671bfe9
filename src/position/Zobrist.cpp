#include "position/Zobrist.h"

#include <array>

#include "platform/Random.h"
#include "position/GameState.h"

namespace zandrel {
namespace {

// The layout of the random keys. Each square has one for being empty and one for each piece; each
// flag has one for "yes", followed by one for "no".
constexpr std::size_t EMPTY = 0;
constexpr std::size_t CONTENTS_PER_SQUARE = 13;
constexpr std::size_t WHITE_TO_MOVE = 832;
constexpr std::size_t WHITE_KINGSIDE = 834;
constexpr std::size_t BLACK_KINGSIDE = 836;
constexpr std::size_t WHITE_QUEENSIDE = 838;
constexpr std::size_t BLACK_QUEENSIDE = 840;
constexpr std::size_t NO_EN_PASSANT = 842;
constexpr std::size_t EN_PASSANT = 843;
constexpr std::size_t KEY_COUNT = EN_PASSANT + SQUARE_COUNT;

constexpr std::size_t contentCode(Player player, PieceType type) {
  return 1 + ordinal(player) * values<PieceType>().size() + ordinal(type);
}

class Keys {
 public:
  Keys() {
    auto generator = clockSeededGenerator();
    for (PositionHash& key : bitStrings_) key = static_cast<PositionHash>(generator());
    for (Square square = 0; square < SQUARE_COUNT; ++square) prepareSquare(square);
  }

  /// Starts from the empty board and corrects the occupied squares, the fewer in any real game.
  PositionHash ofBoard(const GameState& state) const {
    PositionHash key = emptyBoard_;
    for (const Player player : values<Player>()) {
      for (const PieceType type : values<PieceType>()) {
        for (const Square square : state.squaresOf(player, type)) {
          key ^= corrections_[player][type][square];
        }
      }
    }
    return key;
  }

  PositionHash ofFlag(std::size_t flag, bool isSet) const {
    return bitStrings_[isSet ? flag : flag + 1];
  }

  PositionHash ofEnPassant(Square square) const {
    return bitStrings_[square == NO_SQUARE ? NO_EN_PASSANT : EN_PASSANT + ordinal(square)];
  }

 private:
  void prepareSquare(Square square) {
    const PositionHash* contents = &bitStrings_[ordinal(square) * CONTENTS_PER_SQUARE];
    emptyBoard_ ^= contents[EMPTY];
    for (const Player player : values<Player>()) {
      for (const PieceType type : values<PieceType>()) {
        corrections_[player][type][square] = contents[EMPTY] ^ contents[contentCode(player, type)];
      }
    }
  }

  std::array<PositionHash, KEY_COUNT> bitStrings_{};
  PositionHash emptyBoard_ = 0;

  /// What turns a square's key for being empty into its key for a piece.
  PerPlayer<PerPieceType<PerSquare<PositionHash>>> corrections_{};
};

}  // namespace

PositionHash Zobrist::hash(const GameState& state) {
  static const Keys keys;
  return keys.ofBoard(state) ^
         keys.ofFlag(WHITE_TO_MOVE, state.getActivePlayer() == Player::WHITE) ^
         keys.ofFlag(WHITE_KINGSIDE, state.canCastleWhiteKingside()) ^
         keys.ofFlag(BLACK_KINGSIDE, state.canCastleBlackKingside()) ^
         keys.ofFlag(WHITE_QUEENSIDE, state.canCastleWhiteQueenside()) ^
         keys.ofFlag(BLACK_QUEENSIDE, state.canCastleBlackQueenside()) ^
         keys.ofEnPassant(state.getEnPassant());
}

}  // namespace zandrel
