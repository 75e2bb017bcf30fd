#include <numeric>

#include "catalogue/creatures/animation_factory.h"
#include "shell/shell.h"
#include "shell/widgets/beat.h"
#include "shell/widgets/play_anim.h"
#include "support/on_screen.h"

namespace fern {
namespace {

using Beat = OnScreen;

// The game's loops at rest, with the lengths of frame that their screens give them, played on the beat on the virtual
// clock. Each frame is held as long as the others within a tick; a loop keeps its length within a few percent; it
// steps on the beat where a whole number of beats is close to its frame, on the fine beat where only that is, and on
// ticks of its own otherwise; and a growth steps at least twenty times a second.
TEST_F(Beat, EachFrameOfALoopIsHeldAsLongAsTheOthers) {
  struct Case {
    const char* name;
    AnimationId id;
    float frameSeconds;  // 0 for the loop's own.
    int beat;            // The ticks of its pace.
    int heldTicks;       // Of each frame: 0 where it changes by a tick.
    bool grows = false;
  };
  constexpr Case CASES[] = {
      {"a flag of 117 ms", AnimationId::flag_orange, 0.7f / 6, 1, 7},
      {"a flag of 120 ms", AnimationId::flag_orange, 0.12f, 1, 0},
      {"a flag of 149 ms", AnimationId::flag_orange, 0.149f, FINE_BEAT_TICKS, 9},
      {"a flag of 183 ms", AnimationId::flag_white, 11.f / TICKS_PER_SECOND, 1, 11},
      {"a flag of 197 ms", AnimationId::flag_white, 0.197f, BEAT_TICKS, 12},
      {"a flag of 216 ms", AnimationId::flag_white, 0.216f, 1, 0},
      {"the flag's glow", AnimationId::flag_glow, 0, BEAT_TICKS, 12},
      {"the path's ring", AnimationId::path_button_glow, 0, FINE_BEAT_TICKS, 3, true},
      {"the swamp's fireflies", AnimationId::path_fireflies, 0, FINE_BEAT_TICKS, 9},
      {"the forest's river", AnimationId::path_forest_river_1, 0, BEAT_TICKS, 60},
      {"the lake's sparkles", AnimationId::home_lake_sparkles, 0, BEAT_TICKS, 66},
  };
  constexpr int RUN_TICKS = 40 * TICKS_PER_SECOND;
  Driver& game = LaunchVeteran();
  for (const Case& loop : CASES) {
    SCOPED_TRACE(loop.name);
    Anim anim = AnimationFactory::LoadAnimation(loop.id);
    if (loop.frameSeconds > 0) anim.animationTime = loop.frameSeconds * static_cast<float>(anim.frames.size());
    const double frameTicks = FrameTime(anim) * TICKS_PER_SECOND;
    const double cycleTicks = (anim.animationTime + anim.stillTime) * TICKS_PER_SECOND;
    // Off the beat, as a screen opens whenever the player likes.
    game.Tick(1 + game.stage().tick() % 2);
    auto* sprite = mcm->node->Add<Sprite>("looped");
    SequenceHandle playing = mcm->Start(PlayAnimLoop(sprite, anim, AnimRest::Nothing, AnimPace::OnBeat));

    // Each frame shown, with the tick at which it came.
    std::vector<std::pair<std::int64_t, const Picture*>> shown{{game.stage().tick(), sprite->picture}};
    for (int run = 0; run < RUN_TICKS; ++run) {
      game.Tick();
      if (sprite->picture != shown.back().second) shown.emplace_back(game.stage().tick(), sprite->picture);
    }
    std::vector<std::int64_t> holds;
    std::vector<std::int64_t> rounds;  // The ticks at which its first frame came.
    // The first frame came at once, with the screen, and lasts until the next on the beat.
    for (std::size_t k = 1; k + 1 < shown.size(); ++k) {
      EXPECT_EQ(shown[k].first % loop.beat, 0) << "at " << k;
      if (shown[k].second == nullptr) continue;
      holds.push_back(shown[k + 1].first - shown[k].first);
      if (shown[k].second == GetPicture(anim.frames.front())) rounds.push_back(shown[k].first);
    }
    ASSERT_GE(rounds.size(), 3u);
    const auto [shortest, longest] = std::ranges::minmax(holds);
    EXPECT_LE(longest - shortest, 1) << testing::PrintToString(holds);
    if (loop.heldTicks > 0) {
      EXPECT_EQ(shortest, loop.heldTicks);
    }
    const double held =
        static_cast<double>(std::reduce(holds.begin(), holds.end())) / static_cast<double>(holds.size());
    EXPECT_LE(std::abs(held / frameTicks - 1), LOOP_STRETCH) << held;
    const double cycles = static_cast<double>(rounds.back() - rounds.front()) / static_cast<double>(rounds.size() - 1);
    EXPECT_LE(std::abs(cycles / cycleTicks - 1), LOOP_STRETCH) << cycles;
    if (loop.grows) {
      EXPECT_GE(TICKS_PER_SECOND / static_cast<double>(longest), 20) << "steps a second";
    }

    playing.Stop();
    sprite->Destroy();
  }
}

}  // namespace
}  // namespace fern
