#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/KeyedArray.h"

namespace zandrel {

enum class Player : std::uint8_t { WHITE, BLACK };

template <>
constexpr auto values<Player>() {
  return std::array{Player::WHITE, Player::BLACK};
}

template <typename Value>
using PerPlayer = KeyedArray<Player, Value, values<Player>().size()>;

constexpr Player opponent(Player player) {
  return player == Player::WHITE ? Player::BLACK : Player::WHITE;
}

constexpr std::string_view toString(Player player) {
  return player == Player::WHITE ? "WHITE" : "BLACK";
}

/// The order is part of the move key, the position key and the evaluation's tables.
enum class PieceType : std::uint8_t { PAWN, KNIGHT, BISHOP, ROOK, QUEEN, KING };

template <>
constexpr auto values<PieceType>() {
  using enum PieceType;
  return std::array{PAWN, KNIGHT, BISHOP, ROOK, QUEEN, KING};
}

template <typename Value>
using PerPieceType = KeyedArray<PieceType, Value, values<PieceType>().size()>;

constexpr char getUpperChar(PieceType type) { return "PNBRQK"[ordinal(type)]; }
constexpr char getLowerChar(PieceType type) { return "pnbrqk"[ordinal(type)]; }

constexpr std::string_view toString(PieceType type) {
  return std::array{"PAWN", "KNIGHT", "BISHOP", "ROOK", "QUEEN", "KING"}[ordinal(type)];
}

/// One piece of a position, which owns it. It stays the same object as it moves, is captured and
/// comes back; a promotion changes its type in place.
class Piece {
 public:
  constexpr Piece(PieceType type, Player player) : type_(type), player_(player) {}

  constexpr PieceType getType() const { return type_; }
  constexpr Player getPlayer() const { return player_; }

  /// Upper case for White, lower case for Black.
  constexpr char getChar() const {
    return player_ == Player::WHITE ? getUpperChar(type_) : getLowerChar(type_);
  }

 private:
  friend class GameState;

  PieceType type_;
  const Player player_;
};

}  // namespace zandrel
