#pragma once

#include <functional>
#include <thread>

namespace zandrel {

/// A named thread. A failure that escapes its body is reported on standard error, and ends this
/// thread only.
///
/// The destructor waits for the body to return, so it must run on another thread, and without any
/// lock that the body needs.
class Thread {
 public:
  /// The name is a literal of at most 15 characters, for debuggers and process lists.
  Thread(const char* name, std::function<void()> body);
  ~Thread() { thread_.join(); }

 private:
  std::thread thread_;
};

}  // namespace zandrel
