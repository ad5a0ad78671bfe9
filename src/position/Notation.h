#pragma once

#include <string_view>

#include "platform/Scanner.h"

namespace zandrel {

// The pieces of chess notation that several input patterns share. Each answers the text that it
// consumed, which is empty if it does not come next.

/// [a-h][1-8]
inline std::string_view takeSquareName(Scanner& scanner) {
  Scanner ahead = scanner;
  const bool found = ahead.takeOneOf("abcdefgh") && ahead.takeOneOf("12345678");
  return scanner.advance(found ? 2 : 0);
}

/// [a-h][1-8][a-h][1-8][qrnbQRNB]?
inline std::string_view takeCoordinateMove(Scanner& scanner) {
  Scanner ahead = scanner;
  if (takeSquareName(ahead).empty() || takeSquareName(ahead).empty()) return {};
  return scanner.advance(ahead.takeOneOf("qrnbQRNB") ? 5 : 4);
}

}  // namespace zandrel
