/*
 * Answers the model's sign-in question straight from the games service and declares the cloud
 * save, score and event calls, all working on one Services object.
 */
#pragma once

#include "meta/online_services.h"
#include "platform/services.h"

namespace fern {

const std::string& LeaderboardId(const Deployment& deployment, Leaderboard leaderboard);

// Passes what the model asks for on to the platform's services.
class PlatformOnlineServices : public OnlineServices {
 public:
  explicit PlatformOnlineServices(Services& services) : services_(services) {}

  bool IsSignedIn() const override { return services_.games.IsAuthenticated(); }
  void SaveToCloud() override;
  void ReportScore(Leaderboard leaderboard, int64_t score) override;
  void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override;

 private:
  // Held by reference, so the Services object must outlive this one.
  Services& services_;
};

}  // namespace fern
