/*
 * Turns the exception being handled into one line of text, prefixed with its kind, and writes that
 * to standard error.
 */
#include "platform/Failure.h"

#include <new>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/Numbers.h"
#include "platform/Output.h"

namespace zandrel {
namespace {

std::string describeCurrentFailure() {
  using namespace std::string_literals;
  // Handlers are tried in order, so the one for std::exception must come after those for types
  // derived from it.
  try {
    // Rethrows the exception being handled; with none, this would end the process.
    throw;
  } catch (const NumberFormatException& failure) {
    return "Number format error: "s + failure.what();
  } catch (const std::out_of_range& failure) {
    return "Out of range error: "s + failure.what();
  } catch (const std::system_error& failure) {
    return "System error: "s + failure.what();
  } catch (const std::bad_alloc&) {
    return "Memory error: there is not enough memory";
  } catch (const std::exception& failure) {
    return "Internal error: "s + failure.what();
  } catch (...) {
    return "Internal error: a failure of no known kind";
  }
}

}  // namespace

void reportCurrentFailure() { writeErrorLine(describeCurrentFailure()); }

}  // namespace zandrel
