#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace zandrel {

/// An empty directory that is the current one for as long as it exists. The engine looks for its
/// book there.
class TemporaryDirectory {
 public:
  TemporaryDirectory() {
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
    std::filesystem::current_path(path_);
  }

  ~TemporaryDirectory() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(path_);
  }

  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  /// Answers the file's path.
  std::string writeBook(const std::string& text) const {
    std::string file = path_ + "/Zandrel.book";
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

 private:
  std::filesystem::path previous_ = std::filesystem::current_path();
  std::string path_ = std::filesystem::temp_directory_path() / "zandrel-XXXXXX";
};

}  // namespace zandrel
