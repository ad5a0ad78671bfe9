/*
 * Formats a float from the shortest digits of std::to_chars, choosing plain or exponent form by
 * its size.
 */
#include "platform/Numbers.h"

#include <array>
#include <cmath>

namespace zandrel {
namespace {

std::string shortestDigits(float value, std::chars_format format) {
  std::array<char, 32> buffer{};
  char* const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format).ptr;
  return {buffer.data(), end};
}

// Whole values come without a point, so "4" becomes "4.0".
std::string withFraction(const std::string& digits) {
  return digits.find('.') == std::string::npos ? digits + ".0" : digits;
}

}  // namespace

std::string formatFloat(float value) {
  if (std::isnan(value)) return "NaN";
  // Testing the sign bit, not value < 0, lets negative zero come out as "-0.0".
  if (std::signbit(value)) return '-' + formatFloat(-value);
  if (std::isinf(value)) return "Infinity";
  if (value == 0 || (value >= 1e-3f && value < 1e7f)) {
    return withFraction(shortestDigits(value, std::chars_format::fixed));
  }

  const std::string text = shortestDigits(value, std::chars_format::scientific);
  const std::size_t marker = text.find('e');
  // Parsing the exponent drops its plus sign and leading zero: "1e+07" ends up as "1.0E7".
  const int exponent = std::stoi(text.substr(marker + 1));
  return withFraction(text.substr(0, marker)) + 'E' + std::to_string(exponent);
}

}  // namespace zandrel
