#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zandrel {

/// A language spoken with the user. It is given each input line, and the engine reports through it.
///
/// processCommand() runs on the main thread, under the engine's lock. The reports may come from any
/// thread, so they only format and write lines.
class CommunicationProtocol {
 public:
  /// The numbers of a "level" command, as views into its text.
  struct TimeControlFields {
    std::string_view movesPerSession;
    std::string_view baseMinutes;
    std::string_view baseSeconds;  ///< Empty if not given.
    std::string_view incrementSeconds;
  };

  /// Matches the whole text against ([a-h][1-8])([a-h][1-8])([qrnbQRNB])?
  static bool coordinateMovePattern(std::string_view text);

  /// Matches the whole text against (\d+) (\d+)(?:\:(\d{2}))? (\d+)
  static std::optional<TimeControlFields> timeControlsPattern(std::string_view text);

  virtual ~CommunicationProtocol() = default;

  /// A search has completed `depth`. The counts are totals since it began, and each move of the
  /// variation is followed by a blank.
  virtual void showThinking(int depth, int selectiveDepth, int score, int elapsedMs,
                            std::int64_t nodes, std::int64_t evaluations,
                            std::string_view principalVariation) = 0;

  virtual void processCommand(std::string_view line) = 0;
  virtual void notify(std::string_view text) = 0;
  virtual void error(std::string_view text) = 0;

  /// Writes the text on standard error.
  virtual void debug(std::string_view text);

  /// The engine plays the move with this coordinate text.
  virtual void AIMove(std::string_view move) = 0;
};

}  // namespace zandrel
