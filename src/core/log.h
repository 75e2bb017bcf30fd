#pragma once

#include <functional>
#include <string_view>

namespace fern {

using LogSink = std::function<void(std::string_view line)>;

// One line of diagnostics.
void Log(std::string_view line);

// Sends the log elsewhere (an empty sink drops it) and returns the sink it replaces. The first is standard error.
LogSink SetLogSink(LogSink sink);

}  // namespace fern
