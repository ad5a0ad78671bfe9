#pragma once

#include <stdexcept>
#include <string>

namespace zandrel {

/// A position or an opening book that cannot be parsed.
class InvalidInputException : public std::runtime_error {
 public:
  explicit InvalidInputException(const std::string& detail)
      : std::runtime_error("Invalid input: " + detail) {}
};

}  // namespace zandrel
