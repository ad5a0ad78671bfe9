/*
 * Opens a file read-only on construction and closes it on destruction, so the descriptor lasts as
 * long as the object.
 */
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace zandrel {

class CannotOpenFileException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Keeps a file open for reading.
class InputFile {
 public:
  explicit InputFile(const std::string& path) : descriptor_(open(path.c_str(), O_RDONLY)) {
    // A constructor that throws gets no destructor call, so close() is not reached with a negative
    // descriptor.
    if (descriptor_ < 0) throw CannotOpenFileException("cannot open " + path);
  }
  ~InputFile() { close(descriptor_); }

  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  int descriptor() const { return descriptor_; }

 private:
  const int descriptor_;
};

}  // namespace zandrel
