/*
 * Checks how floats are written and integers are read as text, mainly at the points where the form
 * or the acceptance changes.
 */
#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>

namespace zandrel {
namespace {

// The plain form holds from 0.001 to just under 1e7, and for zero; beyond that an exponent is
// used. At least one digit follows the point, and NaN loses its sign.
TEST(Numbers, FloatsTakeTheShortestDigitsInTheRightForm) {
  const std::pair<float, const char*> cases[] = {
      {0.0f, "0.0"},
      {4.2f, "4.2"},
      {-1.0f, "-1.0"},
      {0.35f, "0.35"},
      {1.0f / 3, "0.33333334"},
      {20000.0f, "20000.0"},
      {9999999.0f, "9999999.0"},
      {1e7f, "1.0E7"},
      {12345678.0f, "1.2345678E7"},
      {0.001f, "0.001"},
      {0.00099f, "9.9E-4"},
      {-1e-4f, "-1.0E-4"},
      {3.4028235e38f, "3.4028235E38"},
      {INFINITY, "Infinity"},
      {-INFINITY, "-Infinity"},
      {-NAN, "NaN"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(formatFloat(value), text);
}

TEST(Numbers, IntegersAreReadToTheEndsOfTheirRange) {
  EXPECT_EQ(parseInteger<int>("007"), 7);
  EXPECT_EQ(parseInteger<int>("-2147483648"), INT32_MIN);
  EXPECT_EQ(parseInteger<std::int64_t>("9223372036854775807"), INT64_MAX);
}

TEST(Numbers, AnythingButDigitsAndAMinusSignIsRefused) {
  // The last text is one above the largest int: overflow raises the same exception as a bad
  // character.
  for (const char* text : {"", "-", "+1", " 1", "1 ", "1.0", "0x1", "--1", "2147483648"}) {
    EXPECT_THROW(parseInteger<int>(text), NumberFormatException) << text;
  }
}

}  // namespace
}  // namespace zandrel
