#pragma once

#include <memory>
#include <string_view>

namespace zandrel {

class AI;
class CommunicationProtocol;
class Game;

/// Runs the program, and owns what there is only one of: the game, the engine and the language in
/// use. Each layer asks here for the others.
class Zandrel {
 public:
  Zandrel() = delete;

  /// Creates the game and the engine, and destroys them, once every thread has been joined, at the
  /// end of its scope. The main program has one; a test may have one instead.
  class Lifetime {
   public:
    Lifetime();
    ~Lifetime();
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
  };

  /// Starts up, and carries out the commands on standard input until "quit" or its end. Answers the
  /// exit status.
  static int main();

  /// Writes one whole line on standard output.
  static void write(std::string_view text);

  static AI& getAI();

  /// Use the game only under the engine's lock: the engine's threads play on it, and "new" replaces
  /// it.
  static Game& getGame();

  /// Any thread may ask. The pointer keeps the language alive, should it be replaced meanwhile.
  static std::shared_ptr<CommunicationProtocol> getProtocol();
  static void setProtocol(std::shared_ptr<CommunicationProtocol> protocol);

 private:
  static void execute(std::string_view line);
  static void startNewGame();

  static std::unique_ptr<Game> game_;
  static std::unique_ptr<AI> ai_;
  static std::shared_ptr<CommunicationProtocol> protocol_;
};

}  // namespace zandrel
