/*
 * Starts a thread that names itself, runs the body and reports what the body throws.
 */
#include "platform/Thread.h"

#include <pthread.h>

#include <utility>

#include "platform/Failure.h"

namespace zandrel {
namespace {

void runNamed([[maybe_unused]] const char* name, const std::function<void()>& body) {
#ifdef __linux__
  pthread_setname_np(pthread_self(), name);
#endif
  // An exception that left the thread's function would terminate the whole process.
  try {
    body();
  } catch (...) {
    reportCurrentFailure();
  }
}

}  // namespace

Thread::Thread(const char* name, std::function<void()> body)
    : thread_(runNamed, name, std::move(body)) {}

}  // namespace zandrel
