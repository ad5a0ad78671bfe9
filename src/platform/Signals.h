#pragma once

#include <csignal>

namespace zandrel {

/// From now on, writing to a pipe that nobody reads fails instead of ending the process.
inline void ignoreBrokenPipes() { std::signal(SIGPIPE, SIG_IGN); }

/// From now on, the signal that Ctrl-C sends does nothing.
inline void ignoreInterrupts() { std::signal(SIGINT, SIG_IGN); }

}  // namespace zandrel
