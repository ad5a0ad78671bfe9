#pragma once

#include <random>
#include <string>
#include <string_view>

namespace zandrel {

/// A position that the FEN reader accepts and that play would hardly reach: any number of kings,
/// pawns on any rank, and rights and an en-passant square chosen without a look at the board.
inline std::string randomFen(std::mt19937& random) {
  const auto pick = [&](std::string_view choices) { return choices[random() % choices.size()]; };
  const auto density = 2 + random() % 12;
  std::string fen;
  for (int square = 0; square < 64; ++square) {
    fen += random() % density == 0 ? pick("pppnbrrqkPPPNBRRQK") : '-';
  }
  fen += {' ', pick("wb"), ' '};
  for (const char right : {'K', 'Q', 'k', 'q'}) {
    if (random() % 2 == 0) fen += right;
  }
  fen += {' ', pick("abcdefgh"), pick("12333456667")};
  return fen;
}

}  // namespace zandrel
