/*
 * Keeps one sink for the whole program in a function-local static, so it is ready even for logging
 * during static initialisation.
 */
#include "core/log.h"

#include <fmt/core.h>

#include <cstdio>
#include <utility>

namespace fern {
namespace {

LogSink& Sink() {
  static LogSink sink = [](std::string_view line) { std::fputs(fmt::format("{}\n", line).c_str(), stderr); };
  return sink;
}

}  // namespace

void Log(std::string_view line) {
  if (Sink()) Sink()(line);
}

LogSink SetLogSink(LogSink sink) { return std::exchange(Sink(), std::move(sink)); }

}  // namespace fern
