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
    if (character == '\n' || character == '\r') return line;
    line += character;
  }
  if (line.empty()) return std::nullopt;
  return line;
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
