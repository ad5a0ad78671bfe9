#pragma once

#include <algorithm>
#include <string_view>

namespace zandrel {

/// A cursor over a text that it does not own: the stuff that the input patterns are made of.
///
/// It stands in for std::regex, which recurses once per character and so overflows the stack on a
/// long line. Each `take` operation consumes what it asks for if that comes next, and otherwise
/// nothing.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest_(text) {}

  bool atEnd() const { return rest_.empty(); }

  /// Consumes the next `length` characters, or as many as are left.
  std::string_view advance(std::size_t length) {
    const std::string_view taken = rest_.substr(0, length);
    rest_.remove_prefix(taken.size());
    return taken;
  }

  bool take(char character) { return takeOneOf({&character, 1}); }

  bool takeOneOf(std::string_view characters) { return !takeRun(characters, 1).empty(); }

  /// The longest run of the given characters, up to `limit`; empty if there is none.
  std::string_view takeRun(std::string_view characters, std::size_t limit = UNLIMITED) {
    return advance(std::min(rest_.substr(0, limit).find_first_not_of(characters), limit));
  }

  std::string_view takeDigits(std::size_t limit = UNLIMITED) {
    return takeRun("0123456789", limit);
  }

 private:
  static constexpr std::size_t UNLIMITED = std::string_view::npos;

  std::string_view rest_;
};

}  // namespace zandrel
