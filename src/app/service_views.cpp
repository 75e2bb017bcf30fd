/*
 * Stands in on screen for the parts a real service would draw. ConnectServiceViews registers two
 * components and gives the local services callbacks that spawn them on the current stage. The
 * countdown reports back through the Finished callback it was given, and the leaderboards only
 * show what they are handed.
 */
#include "app/service_views.h"

#include "core/text.h"
#include "shell/services/platform_online_services.h"
#include "shell/shell.h"
#include "shell/widgets/progress_bar.h"

namespace fern {
namespace {

class VideoCountdown : public Component {
 public:
  void Play(LocalVideoService::Finished finished) {
    finished_ = std::move(finished);
    OnClick("btn_leave_video", [this] { Finish(false); });
    // The countdown and the button both end in Finish, with true for a full run and false for
    // leaving early.
    Start(CountDown());
  }

 private:
  static constexpr int SECONDS = 5;

  Sequence CountDown() {
    for (const float t : Ramp(SECONDS)) {
      // Rounds up, so at t = 0.5 the 2.5 seconds left show as 3. The lower limit keeps the label
      // at 1 when t reaches 1.
      txt_seconds->SetNumber(std::max(1, static_cast<int>(std::ceil(SECONDS * (1 - t)))));
      bar_time->SetShare(t);
      co_await NextTick();
    }
    Finish(true);
  }

  void Finish(bool watchedToEnd) {
    Destroy();
    finished_(watchedToEnd);
  }

  Label* txt_seconds = Bind("txt_seconds");
  ProgressBar* bar_time = Bind("bar_time");
  LocalVideoService::Finished finished_;
};

class LeaderboardsView : public Component {
 public:
  void Fill(const LocalGamesService::BestScores& scores) {
    OnClick("btn_close", &Component::Destroy);
    for (const Leaderboard leaderboard : MembersOf<Leaderboard>()) {
      // A leaderboard without a score is skipped, and its row keeps what the layout put there.
      const auto best = scores.find(LeaderboardId(services->deployment, leaderboard));
      if (best != scores.end())
        node->Need<Label>("row_" + LowerName(leaderboard) + "/txt_score")->SetNumber(best->second);
    }
  }
};

}  // namespace

void ConnectServiceViews(LocalServices& local) {
  FERN_REGISTER_COMPONENT(VideoCountdown);
  FERN_REGISTER_COMPONENT(LeaderboardsView);
  local.videos.present = [](LocalVideoService::Finished finished) {
    Stage::Current().root().Spawn<VideoCountdown>("services/video", CANVAS_CENTRE)->Play(std::move(finished));
  };
  local.games.presentLeaderboards = [](const LocalGamesService::BestScores& scores) {
    Stage::Current().root().Spawn<LeaderboardsView>("services/leaderboards", CANVAS_CENTRE)->Fill(scores);
  };
}

}  // namespace fern
