#include <sstream>

#include "app/frame_pacer.h"
#include "meta/player.h"
#include "playtest/script.h"
#include "support/on_screen.h"

namespace fern {
namespace {

using testing::HasSubstr;
using Running = OnScreen;

TEST_F(Running, TheStandInVideoRewardsOnlyThoseWhoSitThroughIt) {
  Driver& game = LaunchVeteran();
  // Both passes last about six seconds, so the only difference is whether the video is left after
  // two.
  for (const bool leaves : {true, false}) {
    int rewards = 0;
    const auto ad = services->videos.CreateAd("unit");
    ad->onRewarded = [&](int, auto&) { ++rewards; };
    ad->Load();
    game.Tick();
    ad->Show();
    game.Wait(2);
    if (leaves) game.Tap("btn_leave_video");
    game.Wait(4);
    EXPECT_EQ(rewards, leaves ? 0 : 1);
    EXPECT_FALSE(game.Find("video"));
  }
}

TEST_F(Running, AScriptSeesProgressSurviveARestartAndSaysWhereItFails) {
  Driver& game = LaunchVeteran();
  GameControl::player->SetCoins(0);
  GameControl::player->AddCoins(777);
  std::istringstream script("# a comment\nrestart\nexpect-screen home\nprint\ntap btn_nowhere\n");
  std::ostringstream out;
  EXPECT_THAT([&] { RunScript(game, script, out); }, testing::ThrowsMessage<std::exception>(HasSubstr("line 5")));
  EXPECT_THAT(out.str(), HasSubstr(R"("coins":777)"));
}

TEST(FramePacing, SlowFramesAreMadeUpForButAStallIsNot) {
  const FramePacer::Time start;
  FramePacer pacer(start);
  int ticks = 0;
  // The last of the 40 frames comes at 25 * 39 + 20 = 995 ms. 60 ticks are due by then, so some
  // frames must give more than one.
  for (int frame = 0; frame < 40; ++frame) ticks += pacer.TicksDue(start + std::chrono::milliseconds(25 * frame + 20));
  EXPECT_EQ(ticks, 60);

  const FramePacer::Time late = start + Hours{1};
  // After an hour's gap only the cap is paid out and the rest is dropped: the same moment owes 0
  // more, and one tick later owes 1.
  EXPECT_EQ(pacer.TicksDue(late), FramePacer::MOST_TICKS_A_FRAME);
  EXPECT_EQ(pacer.TicksDue(late), 0);
  EXPECT_EQ(pacer.TicksDue(late + FramePacer::TICK), 1);
}

}  // namespace
}  // namespace fern
