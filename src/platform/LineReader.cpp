#include "platform/LineReader.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace zandrel {

std::optional<std::string> LineReader::readLine() {
  std::string line;
  while (!unread_.empty() || fill()) {
    const char character = unread_.front();
    unread_.remove_prefix(1);

    const bool followsCarriageReturn = std::exchange(afterCarriageReturn_, character == '\r');
    if (character == '\n' && followsCarriageReturn) continue;
    if (character != '\n' && character != '\r') {
      append(line, character);
    } else if (!std::exchange(skippingLine_, false)) {
      return line;
    }
  }
  if (line.empty()) return std::nullopt;
  return line;
}

/// Gives up on a line that outgrows the memory, so that its tail cannot pass for a line of its own.
void LineReader::append(std::string& line, char character) {
  if (skippingLine_) return;
  try {
    line += character;
  } catch (...) {
    skippingLine_ = true;
    throw;
  }
}

/// Waits for more input, and answers false at its end.
bool LineReader::fill() {
  ssize_t count = 0;
  do {
    count = read(descriptor_, buffer_.data(), buffer_.size());
  } while (count < 0 && errno == EINTR);
  if (count < 0) throw std::system_error(errno, std::generic_category(), "cannot read the input");

  unread_ = {buffer_.data(), static_cast<std::size_t>(count)};
  return count > 0;
}

}  // namespace zandrel
