/*
 * Tries an input line in stages: the derived language's own words, then commands that are a whole
 * line, then commands with an argument, and last a move in coordinate form. The first stage that
 * accepts the line ends the matter. The handlers act on the game and the engine that Zandrel
 * holds, and answer through error() or the virtual reports. Bad numbers for the depth and the
 * clock are caught here and reported, while a missing argument leaves as an exception.
 */
#include "frontend/CommandLanguage.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/AI.h"
#include "frontend/TimeArguments.h"
#include "main/Zandrel.h"
#include "platform/Numbers.h"
#include "position/Game.h"
#include "position/InvalidInputException.h"
#include "position/Perft.h"

namespace zandrel {
namespace {

/// The argument, if the line begins with the word. Any one character may part the two, so "sd12"
/// has the argument "2".
std::optional<std::string_view> argumentOf(std::string_view word, std::string_view line) {
  if (!line.starts_with(word)) return std::nullopt;
  // Past this check the line is longer than the word, so the substring starts at its end at the
  // latest: "sd " gives an empty argument.
  if (line == word) throw std::out_of_range("the argument of " + std::string(word) + " is missing");
  return line.substr(word.size() + 1);
}

}  // namespace

void CommandLanguage::processCommand(std::string_view line) {
  if (processOwnCommand(line) || processPlainCommand(line) || processCommandWithArgument(line)) {
    return;
  }
  if (coordinateMovePattern(line)) {
    playMove(line);
  } else {
    reportUnknownCommand();
  }
}

bool CommandLanguage::processPlainCommand(std::string_view line) {
  AI& ai = Zandrel::getAI();
  // clang-format off
  if      (line == "resign") Zandrel::getGame().resign();
  else if (line == "go")     go();
  else if (line == "force")  ai.force = true;
  else if (line == "undo")   undo();
  else if (line == "remove") remove();
  else if (line == "post")   ai.post = true;
  else if (line == "nopost") ai.post = false;
  else if (line == "hard")   ai.ponder = true;
  else if (line == "easy")   ai.ponder = false;
  else if (line == "?")      ai.moveNow();
  else return false;
  // clang-format on
  return true;
}

bool CommandLanguage::processCommandWithArgument(std::string_view line) {
  // These conditions ask whether the word matched, not whether the argument has content, so an
  // empty argument still selects its branch.
  if (const auto fen = argumentOf("setboard", line)) {
    setBoard(*fen);
  } else if (const auto depth = argumentOf("sd", line)) {
    setDepth(*depth);
  } else if (const auto control = argumentOf("level", line)) {
    setLevel(*control);
  } else if (const auto time = argumentOf("time", line)) {
    setTime(*time);
  } else if (const auto plies = argumentOf("perft", line)) {
    Perft(Zandrel::getGame().getCurrentState()).test(parseInteger<int>(*plies));
  } else {
    return false;
  }
  return true;
}

void CommandLanguage::go() {
  if (Zandrel::getGame().isGameOver()) {
    error("Game Over");
  } else {
    Zandrel::getAI().go();
  }
}

void CommandLanguage::undo() {
  Zandrel::getGame().undo();
  reportOneMoveReversed();
}

void CommandLanguage::remove() {
  // Two single steps take back one move of each side, which leaves the same player on move.
  Zandrel::getGame().undo();
  Zandrel::getGame().undo();
  reportTwoMovesReversed();
}

void CommandLanguage::setBoard(std::string_view fen) {
  // This comes before the FEN is parsed, so it happens for a rejected text too. The game keeps its
  // old position in that case, as the constructor throws before setState() is called.
  Zandrel::getAI().destroyThreads();
  try {
    Zandrel::getGame().setState(std::make_unique<GameState>(fen));
  } catch (const InvalidInputException&) {
    error("Cannot parse FEN string");
  }
}

void CommandLanguage::setDepth(std::string_view depth) {
  try {
    Zandrel::getAI().setSearchDepth(parseInteger<int>(depth));
  } catch (const NumberFormatException&) {
    error("Invalid Search Depth");
  }
}

void CommandLanguage::setLevel(std::string_view control) {
  try {
    // Parsing comes first, so that a bad text changes neither the game's format nor the engine's
    // clock.
    const ClockFormat format = parseTimeControl(control);
    Zandrel::getGame().setClockFormat(format);
    Zandrel::getAI().clock.set(format.getBaseTime());
  } catch (const NumberFormatException&) {
    reportInvalidTime();
  }
}

void CommandLanguage::setTime(std::string_view centiseconds) {
  try {
    // The argument counts hundredths of a second: "time 1234" sets the clock to 12340 ms.
    Zandrel::getAI().clock.set(parseCentiseconds(centiseconds));
  } catch (const NumberFormatException&) {
    reportInvalidTime();
  }
}

void CommandLanguage::playMove(std::string_view move) {
  Game& game = Zandrel::getGame();
  AI& ai = Zandrel::getAI();
  // doMove() has already changed the game when it succeeds, so the test for the end of the game
  // below sees the position after the move. In force mode the move is played without an answer.
  if (!game.doMove(move)) {
    reportIllegalMove();
  } else if (!ai.force && !game.isGameOver()) {
    ai.go();
  }
}

}  // namespace zandrel
