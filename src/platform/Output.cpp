/*
 * Adds the line feed first, then writes and flushes under one mutex shared by both streams, so
 * that lines from different threads do not mix.
 */
#include "platform/Output.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace zandrel {
namespace {

std::mutex outputMutex;

void writeWholeLine(std::FILE* stream, std::string_view text) {
  const std::string line = std::string(text) + '\n';
  const std::scoped_lock lock(outputMutex);
  std::fwrite(line.data(), 1, line.size(), stream);
  std::fflush(stream);
}

}  // namespace

void writeLine(std::string_view text) { writeWholeLine(stdout, text); }

void writeErrorLine(std::string_view text) { writeWholeLine(stderr, text); }

}  // namespace zandrel
