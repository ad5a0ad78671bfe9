/*
 * Puts a time control into words, with one wording for each of its two kinds.
 */
#include "position/ClockFormat.h"

namespace zandrel {
namespace {

// The cast truncates towards zero: 1999 ms gives "1".
std::string wholeSeconds(Milliseconds time) {
  return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(time).count());
}

}  // namespace

std::string ClockFormat::toString() const {
  if (isConventional()) {
    return std::to_string(movesPerSession_) + " moves in " + wholeSeconds(baseTime_) + " seconds ";
  }
  return wholeSeconds(baseTime_) + " seconds initially, plus " + wholeSeconds(increment_) +
         " seconds per move";
}

}  // namespace zandrel
