#pragma once

namespace zandrel {

// Scores are centipawns, seen by the side to move.

/// A mated side scores minus this. A mate in N moves scores N less.
inline constexpr int MATE_SCORE = 32000;

/// Any score beyond this, either way, counts as a mate.
inline constexpr int MATE_THRESHOLD = 10400;

constexpr bool isMateScore(int score) { return score > MATE_THRESHOLD || score < -MATE_THRESHOLD; }

}  // namespace zandrel
