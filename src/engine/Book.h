#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "position/GameState.h"
#include "position/Zobrist.h"

namespace zandrel {

struct BookMove {
  BookMove(std::string text, int relativeWeight)
      : weight(relativeWeight), moveStr(std::move(text)) {}

  int weight;
  std::string moveStr;  ///< As the file writes it. Nothing has checked that it is legal.
};

/// The opening book: weighted candidate moves for known positions. It never changes once loaded, so
/// any thread may consult it.
class Book {
 public:
  /// The parts of a weighted move, as views into its line.
  struct WeightedMoveFields {
    std::string_view move;
    std::string_view weight;
  };

  /// Finds, from the left, every match of ([a-h][1-8])([a-h][1-8])([qrnbQRNB])?\{(\d+)\}
  static std::vector<WeightedMoveFields> weightedMovePattern(std::string_view line);

  /// Reads a file in the format that the README shows. Throws CannotOpenFileException,
  /// InvalidInputException if the file is corrupt, and std::system_error if reading fails.
  explicit Book(const std::string& fileName);

  /// The number of positions, those without a candidate included.
  int size() const { return static_cast<int>(hashtable_.size()); }

  /// One of the position's candidates, drawn at random in proportion to its weight.
  std::optional<std::string> getMoveFrom(const GameState& state) const;

 private:
  std::unordered_map<HashKey, std::vector<BookMove>> hashtable_;
};

}  // namespace zandrel
