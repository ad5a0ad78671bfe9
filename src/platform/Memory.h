#pragma once

#include <cstdint>

namespace zandrel {

/// The bytes of memory that the process has in use, as nearly as the system tells.
std::int64_t usedMemory();

}  // namespace zandrel
