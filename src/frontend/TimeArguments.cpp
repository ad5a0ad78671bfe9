/*
 * Turns the text of clock commands into milliseconds, checking the range before multiplying so
 * that the arithmetic cannot overflow.
 */
#include "frontend/TimeArguments.h"

#include <cstdint>

#include "frontend/CommunicationProtocol.h"
#include "platform/Numbers.h"

namespace zandrel {
namespace {

using namespace std::chrono_literals;

/// So many units, plus an `extra` that is not negative.
Milliseconds parseDuration(std::string_view text, Milliseconds unit, Milliseconds extra = 0ms) {
  const auto count = parseInteger<std::int64_t>(text);
  // The limits are divided by the unit instead of multiplying the count. The extra only needs room
  // at the upper end, since it is never negative.
  if (count < Milliseconds::min() / unit || count > (Milliseconds::max() - extra) / unit) {
    throw NumberFormatException("the time is too long to count in milliseconds");
  }
  return count * unit + extra;
}

}  // namespace

Milliseconds parseCentiseconds(std::string_view text) { return parseDuration(text, 10ms); }

ClockFormat parseTimeControl(std::string_view text) {
  const auto fields = CommunicationProtocol::timeControlsPattern(text);
  if (!fields) throw NumberFormatException("expected the three numbers of a time control");

  const int moves = parseInteger<int>(fields->movesPerSession);
  const Milliseconds seconds =
      fields->baseSeconds.empty() ? 0ms : parseDuration(fields->baseSeconds, 1s);
  // For "0 5:30 2" the base time is 300000 + 30000 = 330000 ms.
  const Milliseconds baseTime = parseDuration(fields->baseMinutes, 1min, seconds);
  const Milliseconds increment = parseDuration(fields->incrementSeconds, 1s);
  // The increment has been parsed by now even if it goes unused, so an oversized one is refused in
  // either case.
  return moves > 0 ? ClockFormat(moves, baseTime) : ClockFormat(baseTime, increment);
}

}  // namespace zandrel
