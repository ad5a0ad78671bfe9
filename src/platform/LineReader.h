#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zandrel {

/// Reads lines of any length and any bytes from a file descriptor that it does not own.
///
/// It understands LF, CR and CRLF, and never waits to see whether an LF follows a CR. The final
/// line needs no terminator.
class LineReader {
 public:
  explicit LineReader(int descriptor) : descriptor_(descriptor) {}

  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  /// The next line without its end, or nothing once the input has ended. Throws std::system_error
  /// if reading fails, and std::bad_alloc if the line is too long to hold: the next call then
  /// answers the line after it.
  std::optional<std::string> readLine();

 private:
  void append(std::string& line, char character);
  bool fill();

  const int descriptor_;
  std::array<char, 8192> buffer_{};
  std::string_view unread_;  ///< Points into the buffer.
  bool afterCarriageReturn_ = false;
  bool skippingLine_ = false;
};

}  // namespace zandrel
