#pragma once

namespace zandrel {

/// Writes the kind and the message of the exception being handled as one line on standard error.
/// Call it only from a catch block.
///
/// XBoard reads standard error too, and acts on "illegal", "not found" and "No such file". A
/// message that can end up here must therefore never quote input.
void reportCurrentFailure();

}  // namespace zandrel
