/*
 * Starts a shell command as a child with a pipe on each standard stream, and carries all later
 * traffic through one polling loop. Sending, reading up to a marker and waiting for the exit
 * differ only in the condition that stops the loop. Whatever arrives meanwhile is kept in two
 * buffers, so output that comes during a send is there for the next read.
 */
#include "process/EngineProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>
#include <utility>

#include "platform/Signals.h"
#include "platform/Time.h"
#include "support/Waiting.h"

namespace zandrel {
namespace {

struct Pipe {
  int readEnd;
  int writeEnd;
};

Pipe openPipe() {
  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) throw std::runtime_error("cannot open a pipe");
  // Without the flag the program would inherit the writing end of its own input and never see that
  // input end. The copies that dup2 makes in the child lack the flag, so the standard streams
  // survive exec.
  for (const int end : ends) fcntl(end, F_SETFD, FD_CLOEXEC);
  return {ends[0], ends[1]};
}

void closePipe(int& end) {
  if (end >= 0) close(std::exchange(end, -1));
}

void drain(int& end, std::string& text) {
  std::array<char, 65536> buffer;
  const ssize_t count = read(end, buffer.data(), buffer.size());
  // A count of 0 is the end of the stream. The -1 left behind makes poll skip this entry and marks
  // the stream as over for pumpUntil().
  if (count <= 0) return closePipe(end);
  text.append(buffer.data(), static_cast<std::size_t>(count));
}

void feed(int& end, std::string_view& text) {
  const ssize_t count = write(end, text.data(), text.size());
  if (count < 0) return closePipe(end);
  text.remove_prefix(static_cast<std::size_t>(count));
}

}  // namespace

EngineProcess::EngineProcess(const std::string& command) {
  ignoreBrokenPipes();
  const Pipe input = openPipe();
  const Pipe output = openPipe();
  const Pipe errors = openPipe();

  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("cannot start a process");
  if (pid_ == 0) {
    // Ignored signals are inherited, and the tests must see what the program does about them.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGPIPE, SIG_DFL);
    dup2(input.readEnd, STDIN_FILENO);
    dup2(output.writeEnd, STDOUT_FILENO);
    dup2(errors.writeEnd, STDERR_FILENO);
    execl("/bin/sh", "sh", "-c", command.c_str(), ZANDREL_BINARY, nullptr);
    _exit(127);
  }

  for (const int end : {input.readEnd, output.writeEnd, errors.writeEnd}) close(end);
  inputPipe_ = input.writeEnd;
  outputPipe_ = output.readEnd;
  errorPipe_ = errors.readEnd;
  // A write larger than the pipe's free room now takes what fits and returns, where it could
  // otherwise block while the program waits for its output to be read.
  fcntl(inputPipe_, F_SETFL, O_NONBLOCK);
}

EngineProcess::~EngineProcess() {
  for (int* end : {&inputPipe_, &outputPipe_, &errorPipe_}) closePipe(*end);
  // waitForExit() leaves 0 once it has reaped the process, and kill(0, ...) would strike the
  // test's own process group.
  if (pid_ == 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

void EngineProcess::send(std::string_view text) {
  unsent_ = text;
  pumpUntil([this] { return unsent_.empty(); });
}

std::string EngineProcess::readThrough(std::string_view marker) {
  pumpUntil([&] { return output_.find(marker) != std::string::npos; });
  std::string text = output_.substr(0, output_.find(marker) + marker.size());
  output_.erase(0, text.size());
  return text;
}

void EngineProcess::closeOutput() { closePipe(outputPipe_); }

EngineProcess::Ending EngineProcess::waitForExit() {
  pumpUntil([this] { return outputPipe_ < 0 && errorPipe_ < 0; });
  int status = 0;
  waitpid(std::exchange(pid_, 0), &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), output_, errors_};
}

EngineProcess::Ending EngineProcess::finish() {
  closePipe(inputPipe_);
  return waitForExit();
}

void EngineProcess::pumpUntil(const std::function<bool()>& done) {
  const Instant deadline = now() + PATIENCE;
  while (!done()) {
    // Looked at only after done() has failed, so a marker in the program's last output is still
    // found.
    const bool gone = outputPipe_ < 0 && errorPipe_ < 0;
    if (gone || now() > deadline) {
      throw std::runtime_error(std::string(gone ? "the program has gone" : "the program is stuck") +
                               "\nunread output:\n" + output_ + "\nerrors:\n" + errors_);
    }
    std::array<pollfd, 3> pipes{{{unsent_.empty() ? -1 : inputPipe_, POLLOUT, 0},
                                 {outputPipe_, POLLIN, 0},
                                 {errorPipe_, POLLIN, 0}}};
    poll(pipes.data(), pipes.size(), 1000);
    if (pipes[0].revents) feed(inputPipe_, unsent_);
    if (pipes[1].revents) drain(outputPipe_, output_);
    if (pipes[2].revents) drain(errorPipe_, errors_);
  }
}

}  // namespace zandrel
