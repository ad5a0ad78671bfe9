#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

namespace zandrel {

/// The real program, run in the current directory with a pipe on each standard stream.
///
/// Whatever waits throws std::runtime_error once its patience is spent or the program has gone.
class EngineProcess {
 public:
  struct Ending {
    int status;          ///< As a shell reports it: 128 plus the signal, if one was fatal.
    std::string output;  ///< What was left unread.
    std::string errors;
  };

  /// Runs the shell command, in which $0 is the program.
  explicit EngineProcess(const std::string& command = R"(exec "$0")");
  ~EngineProcess();

  EngineProcess(const EngineProcess&) = delete;
  EngineProcess& operator=(const EngineProcess&) = delete;

  pid_t pid() const { return pid_; }

  void send(std::string_view text);

  /// The unread output, up to and including the marker.
  std::string readThrough(std::string_view marker);
  std::string readStartUp() { return readThrough("for a list of commands.\n"); }

  /// Leaves the program writing to a pipe that nobody reads.
  void closeOutput();

  /// Waits for the program to exit of its own accord.
  Ending waitForExit();

  /// The same, after ending its input.
  Ending finish();

 private:
  /// Keeps all three pipes moving, so that neither side can block the other.
  void pumpUntil(const std::function<bool()>& done);

  pid_t pid_ = 0;
  int inputPipe_ = -1;
  int outputPipe_ = -1;
  int errorPipe_ = -1;
  std::string_view unsent_;
  std::string output_;
  std::string errors_;
};

}  // namespace zandrel
