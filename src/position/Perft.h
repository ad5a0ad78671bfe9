#pragma once

#include <array>
#include <cstdint>

#include "platform/Time.h"
#include "position/GameState.h"

namespace zandrel {

/// Counts the legal lines of a given length by the kind of their last move: the standard check of a
/// move generator. It walks the caller's own position, and leaves it as it was.
class Perft {
 public:
  static constexpr int MAX_DEPTH = 100;

  explicit Perft(GameState& state) : state_(state) {}

  /// Writes a line of counts and a line of timing. Throws std::out_of_range, writing nothing, for a
  /// depth below 0 or above MAX_DEPTH.
  void test(int depth);

 private:
  struct Counts {
    std::int64_t nodes = 0;
    std::int64_t captures = 0;
    std::int64_t checks = 0;
    std::int64_t enPassant = 0;
    std::int64_t castles = 0;
    std::int64_t promotions = 0;
  };

  void crawl(int depth);
  void count(const Move& lastMove);
  void report(Milliseconds elapsed) const;

  GameState& state_;
  Counts counts_;
  std::array<MoveList, MAX_DEPTH + 1> movesByDepth_;  ///< Reused, so the walk does not allocate.
};

}  // namespace zandrel
