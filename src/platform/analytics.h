#pragma once

#include <string>
#include <string_view>

#include "core/log.h"

namespace fern {

// Named events with at most one parameter.
class Analytics {
 public:
  virtual ~Analytics() = default;

  void LogEvent(std::string_view event) { Send(event, "", ""); }
  void LogEvent(std::string_view event, std::string_view parameter, std::string_view value) {
    Send(event, parameter, value);
  }
  void LogEvent(std::string_view event, std::string_view parameter, int value) {
    Send(event, parameter, std::to_string(value));
  }

 protected:
  virtual void Send(std::string_view event, std::string_view parameter, std::string_view value) = 0;
};

// Writes "event: btn_play matches=12" to the log. Nothing leaves the machine.
class LocalAnalytics : public Analytics {
 protected:
  void Send(std::string_view event, std::string_view parameter, std::string_view value) override {
    std::string line = std::string("event: ").append(event);
    if (!parameter.empty()) line.append(" ").append(parameter).append("=").append(value);
    Log(line);
  }
};

}  // namespace fern
