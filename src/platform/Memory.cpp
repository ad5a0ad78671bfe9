#include "platform/Memory.h"

#if __GLIBC__ * 1000 + __GLIBC_MINOR__ >= 2033

#include <malloc.h>

std::int64_t zandrel::usedMemory() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

#else

#include <sys/resource.h>

// The peak resident size will do, since the figure is only wanted while the process grows.
std::int64_t zandrel::usedMemory() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
#ifdef __APPLE__
  return usage.ru_maxrss;
#else
  return std::int64_t{usage.ru_maxrss} * 1024;
#endif
}

#endif
