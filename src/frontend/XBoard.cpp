/*
 * Formats the engine's reports as single lines for a chess front end and answers its opening
 * handshake. Other input falls through to the shared commands.
 */
#include "frontend/XBoard.h"

#include <string>

#include "main/Zandrel.h"
#include "platform/Signals.h"

namespace zandrel {
namespace {

constexpr std::string_view FEATURES =
    R"(feature myname="Zandrel 0.2" setboard=1 analyze=0 variants="normal" colors=0 done=1)";

}  // namespace

// The setting applies to the whole process and is not undone when this object goes.
XBoard::XBoard() { ignoreInterrupts(); }

bool XBoard::processOwnCommand(std::string_view line) {
  // The whole line must match; only this request is answered with the feature list.
  if (line != "protover 2") return false;
  Zandrel::write(FEATURES);
  return true;
}

void XBoard::showThinking(int depth, int /*selectiveDepth*/, int score, int elapsedMs,
                          std::int64_t nodes, std::int64_t /*evaluations*/,
                          std::string_view principalVariation) {
  using std::to_string;
  // The protocol counts time in hundredths of a second, so 1234 ms are sent as 123. The score goes
  // out as the plain number, without the console's pawn or mate notation.
  const int centiseconds = elapsedMs / 10;
  Zandrel::write(to_string(depth) + ' ' + to_string(score) + ' ' + to_string(centiseconds) + ' ' +
                 to_string(nodes) + ' ' + std::string(principalVariation));
}

void XBoard::notify(std::string_view text) { Zandrel::write("telluser " + std::string(text)); }

void XBoard::error(std::string_view text) { Zandrel::write("tellusererror " + std::string(text)); }

void XBoard::AIMove(std::string_view move) { Zandrel::write("move " + std::string(move)); }

void XBoard::reportIllegalMove() { Zandrel::write("Illegal Move"); }

}  // namespace zandrel
