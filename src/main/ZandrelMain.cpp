// Start-up and the command loop.

#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

#include "engine/AI.h"
#include "frontend/CommandLine.h"
#include "main/Zandrel.h"
#include "platform/Failure.h"
#include "platform/LineReader.h"
#include "platform/Signals.h"
#include "position/Game.h"

namespace zandrel {
namespace {

std::string describeModes(const AI& ai) {
  return std::string("Engine ") + (ai.force ? "inactive" : "playing Black") +  //
         ", Pondering " + (ai.ponder ? "on" : "off") +                         //
         ", Thinking " + (ai.post ? "displayed" : "hidden");
}

/// The next line, or nothing when it is time to quit.
std::optional<std::string> readCommand(LineReader& input) {
  while (true) {
    try {
      std::optional<std::string> line = input.readLine();
      if (line == "quit") return std::nullopt;
      return line;
    } catch (const std::system_error&) {
      // Trying again could fail for ever.
      reportCurrentFailure();
      return std::nullopt;
    } catch (...) {
      // Only this line is lost.
      reportCurrentFailure();
    }
  }
}

}  // namespace

int Zandrel::main() {
  try {
    ignoreBrokenPipes();
    LineReader input(STDIN_FILENO);
    write("Welcome to Zandrel 0.2");
    const Lifetime lifetime;
    write("Defaults: " + describeModes(*ai_));
    write("Type 'help' for a list of commands.");
    setProtocol(std::make_shared<CommandLine>());

    while (const std::optional<std::string> line = readCommand(input)) {
      execute(*line);
      ai_->joinStoppedThreads();
    }
    return EXIT_SUCCESS;
  } catch (...) {
    reportCurrentFailure();
    return EXIT_FAILURE;
  }
}

/// Holds the engine's lock throughout, so a command never meets the engine half way through a move.
void Zandrel::execute(std::string_view line) {
  try {
    const auto lock = ai_->lock();
    if (line == "new") {
      startNewGame();
    } else {
      getProtocol()->processCommand(line);
    }
  } catch (...) {
    reportCurrentFailure();
  }
}

void Zandrel::startNewGame() {
  ai_->destroyThreads();
  ai_->resetModes();
  game_ = std::make_unique<Game>();
}

}  // namespace zandrel
