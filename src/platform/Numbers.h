#pragma once

#include <charconv>
#include <concepts>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zandrel {

/// A text is not a number, or the number does not fit where it is wanted.
class NumberFormatException : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

/// Reads decimal digits with an optional leading minus sign, and nothing else.
/// The error never quotes the text, for the reason given at reportCurrentFailure().
template <std::signed_integral Integer>
Integer parseInteger(std::string_view text) {
  Integer value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error == std::errc{} && stop == end) return value;

  using Limits = std::numeric_limits<Integer>;
  throw NumberFormatException("expected a whole number from " + std::to_string(Limits::min()) +
                              " to " + std::to_string(Limits::max()));
}

/// The shortest digits that tell the value from its neighbours, with at least one after the point:
/// 4.2, -1.0, Infinity, NaN. From 10^7 up and below 10^-3 the form is 1.2345678E7, 1.0E-4.
std::string formatFloat(float value);

}  // namespace zandrel
