/*
 * Recognises moves and time controls with a scanner that consumes the text from left to right, so
 * the order of the calls is the grammar. A match also requires that nothing is left over at the
 * end.
 */
#include "frontend/CommunicationProtocol.h"

#include "platform/Output.h"
#include "platform/Scanner.h"
#include "position/Notation.h"

namespace zandrel {

bool CommunicationProtocol::coordinateMovePattern(std::string_view text) {
  Scanner scanner(text);
  return !takeCoordinateMove(scanner).empty() && scanner.atEnd();
}

std::optional<CommunicationProtocol::TimeControlFields> CommunicationProtocol::timeControlsPattern(
    std::string_view text) {
  Scanner scanner(text);
  TimeControlFields fields;

  fields.movesPerSession = scanner.takeDigits();
  if (fields.movesPerSession.empty() || !scanner.take(' ')) return std::nullopt;

  fields.baseMinutes = scanner.takeDigits();
  // The seconds are optional, but a colon demands exactly two digits: "40 5:30 0" matches and "40
  // 5:3 0" does not.
  if (scanner.take(':')) {
    fields.baseSeconds = scanner.takeDigits();
    if (fields.baseSeconds.size() != 2) return std::nullopt;
  }
  if (fields.baseMinutes.empty() || !scanner.take(' ')) return std::nullopt;

  fields.incrementSeconds = scanner.takeDigits();
  if (fields.incrementSeconds.empty() || !scanner.atEnd()) return std::nullopt;
  return fields;
}

void CommunicationProtocol::debug(std::string_view text) { writeErrorLine(text); }

}  // namespace zandrel
