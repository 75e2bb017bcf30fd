/*
 * Forwards saves, scores and analytics events to the services behind them, translating each
 * leaderboard into the id that the deployment gives it.
 */
#include "shell/services/platform_online_services.h"

#include "shell/services/cloud_save_system.h"

namespace fern {

// Returns a reference into the deployment, which must therefore outlive its use. BUTTERFLIES
// leaves the switch for the final return, so every path yields an id.
const std::string& LeaderboardId(const Deployment& deployment, Leaderboard leaderboard) {
  switch (leaderboard) {
    case Leaderboard::MATCHES: return deployment.leaderboardMatches;
    case Leaderboard::MATCHES_4: return deployment.leaderboardMatches4;
    case Leaderboard::MATCHES_5: return deployment.leaderboardMatches5;
    case Leaderboard::MATCHES_6: return deployment.leaderboardMatches6;
    case Leaderboard::MATCHES_7: return deployment.leaderboardMatches7;
    case Leaderboard::BUTTERFLIES: break;
  }
  return deployment.leaderboardButterflies;
}

// Uses the shared instance, yet the upload is still skipped until the present sign-in is settled.
void PlatformOnlineServices::SaveToCloud() { GPG_CloudSaveSystem::Instance().SaveToCloud(); }

void PlatformOnlineServices::ReportScore(Leaderboard leaderboard, int64_t score) {
  services_.games.ReportScore(LeaderboardId(services_.deployment, leaderboard), score);
}

void PlatformOnlineServices::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
  services_.analytics.LogEvent(name, parameter, value);
}

}  // namespace fern
