#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace zandrel {

class GameState;

/// A position's key. Keys are drawn afresh in every run and mean nothing outside it.
using PositionHash = std::int64_t;

class Zobrist {
 public:
  Zobrist() = delete;

  /// Computed from scratch: from the pieces, the side to move, the castling rights and the
  /// en-passant square. Any thread may call it.
  static PositionHash hash(const GameState& state);
};

/// The key that a position had at one moment, for use in hash tables.
class HashKey {
 public:
  explicit HashKey(const GameState& state) : hash_(Zobrist::hash(state)) {}

  std::int32_t hashCode() const { return static_cast<std::int32_t>(hash_ ^ (hash_ >> 32)); }
  bool equals(const HashKey& other) const { return hash_ == other.hash_; }
  bool operator==(const HashKey& other) const { return equals(other); }

 private:
  PositionHash hash_;
};

}  // namespace zandrel

template <>
struct std::hash<zandrel::HashKey> {
  std::size_t operator()(const zandrel::HashKey& key) const noexcept {
    return static_cast<std::uint32_t>(key.hashCode());
  }
};
