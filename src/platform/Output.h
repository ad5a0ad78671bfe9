#pragma once

#include <string_view>

namespace zandrel {

// Any thread may write. The output lock is the last one taken: nothing is locked while it is held.

/// Writes the text and a line feed to standard output as one piece, and flushes them. A failure to
/// write goes unreported.
void writeLine(std::string_view text);

/// The same for standard error.
void writeErrorLine(std::string_view text);

}  // namespace zandrel
