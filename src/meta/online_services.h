#pragma once

#include <cstdint>
#include <string>

#include "core/enum.h"

namespace fern {

// Their identifiers are settings of the deployment.
FERN_ENUM(Leaderboard, MATCHES, MATCHES_4, MATCHES_5, MATCHES_6, MATCHES_7, BUTTERFLIES);

// What the model asks of the world outside. This base form is always signed out, and does nothing.
class OnlineServices {
 public:
  virtual ~OnlineServices() = default;

  virtual bool IsSignedIn() const { return false; }
  // Only a request: it also comes while signed out.
  virtual void SaveToCloud() {}
  virtual void ReportScore(Leaderboard, int64_t /*score*/) {}
  virtual void LogEvent(const std::string& /*name*/, const std::string& /*parameter*/, const std::string& /*value*/) {}
};

}  // namespace fern
