/*
 * Converts between square names and board indices, so that e4 becomes 36 and 36 becomes e4 again.
 */
#include "position/Moves.h"

#include "platform/Numbers.h"

namespace zandrel {

Square Moves::toIndex(std::string_view name) {
  const char file = name.at(0);
  return toIndex(file, parseInteger<std::int8_t>(name.substr(1)));
}

std::string Moves::toCoOrdinate(Square square) {
  return {static_cast<char>('a' + fileOf(square)), static_cast<char>('0' + toRank(square))};
}

}  // namespace zandrel
