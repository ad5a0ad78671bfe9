/*
 * Loads weighted opening moves into a hash table keyed by position, and draws one of them at
 * random on request. The constructor reads lines in pairs, a position and then its candidates,
 * until "#END#" or the end of the input. Each candidate line is scanned for moves with a weight in
 * braces, and whatever does not match is skipped. Lookups compare hash keys only and hand the move
 * back as text.
 */
#include "engine/Book.h"

#include <cstdint>

#include "frontend/CommunicationProtocol.h"
#include "main/Zandrel.h"
#include "platform/InputFile.h"
#include "platform/LineReader.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Scanner.h"
#include "position/InvalidInputException.h"
#include "position/Notation.h"

namespace zandrel {
namespace {

/// Room for a large book, which then loads without rehashing.
constexpr std::size_t INITIAL_CAPACITY = 120'000;

std::optional<Book::WeightedMoveFields> takeWeightedMove(Scanner& scanner) {
  // Works on a copy, so that a failed match leaves the caller's scanner where it was.
  Scanner ahead = scanner;
  const std::string_view move = takeCoordinateMove(ahead);
  if (move.empty() || !ahead.take('{')) return std::nullopt;
  const std::string_view weight = ahead.takeDigits();
  if (weight.empty() || !ahead.take('}')) return std::nullopt;

  scanner = ahead;
  return Book::WeightedMoveFields{move, weight};
}

int parseWeight(std::string_view digits) {
  try {
    return parseInteger<int>(digits);
  } catch (const NumberFormatException&) {
    // Translated so that loadBook() reports a corrupt book.
    throw InvalidInputException("a weight in the book is too large");
  }
}

std::vector<BookMove> parseCandidates(std::string_view line) {
  std::vector<BookMove> candidates;
  for (const Book::WeightedMoveFields& fields : Book::weightedMovePattern(line)) {
    const int weight = parseWeight(fields.weight);
    // A weight of 0 could never be drawn. A position may thus end up with no candidates, which
    // getMoveFrom() checks for.
    if (weight > 0) candidates.emplace_back(std::string(fields.move), weight);
  }
  return candidates;
}

}  // namespace

std::vector<Book::WeightedMoveFields> Book::weightedMovePattern(std::string_view line) {
  std::vector<WeightedMoveFields> matches;
  for (Scanner scanner(line); !scanner.atEnd();) {
    if (const auto match = takeWeightedMove(scanner)) {
      matches.push_back(*match);
    } else {
      // Retries one character further on: in "xe2e4{10}" the match starts after the x.
      scanner.advance(1);
    }
  }
  return matches;
}

Book::Book(const std::string& fileName) : hashtable_(INITIAL_CAPACITY) {
  const InputFile file(fileName);
  LineReader reader(file.descriptor());
  for (auto line = reader.readLine(); line && *line != "#END#"; line = reader.readLine()) {
    const GameState position(*line);
    const std::optional<std::string> movesLine = reader.readLine();
    if (!movesLine) throw InvalidInputException("the book ends after a position");
    // If a position occurs twice, the later candidates replace the earlier ones.
    hashtable_.insert_or_assign(HashKey(position), parseCandidates(*movesLine));
  }
}

std::optional<std::string> Book::getMoveFrom(const GameState& state) const {
  const auto entry = hashtable_.find(HashKey(state));
  if (entry == hashtable_.end() || entry->second.empty()) return std::nullopt;
  const std::vector<BookMove>& candidates = entry->second;

  std::int64_t total = 0;
  for (const BookMove& candidate : candidates) total += candidate.weight;

  auto draw = static_cast<std::int64_t>(uniformRandom() * static_cast<double>(total));
  // With weights 3 and 1, draws 0 to 2 pick the first move. A draw of 3 drops to 0 and picks the
  // second.
  for (const BookMove& candidate : candidates) {
    if (draw < candidate.weight) return candidate.moveStr;
    draw -= candidate.weight;
  }
  Zandrel::getProtocol()->error("Unexpected Error by book randomizer");
  return std::nullopt;
}

}  // namespace zandrel
