/*
 * Plays the map and the trail of jobs in a running game: each test sets up what is open, shows a
 * screen, taps or drags, then reads nodes, pictures and global state. What is open comes from
 * jobsLog, so a test changes the log, and the filter if it needs one, before it opens the screen.
 * The animation tests instead advance the game tick by tick, note when a sprite's picture changes
 * and hold those ticks against moments worked out from PaceOfLoop. The fixture launches a fresh
 * game for each test, so changes to the log need no undoing.
 */
#include "battle/job.h"
#include "catalogue/creatures/animation_factory.h"
#include "core/text.h"
#include "engine/layout_library.h"
#include "meta/jobs_log.h"
#include "meta/missions.h"
#include "playtest/finish_battle.h"
#include "playtest/short_cuts.h"
#include "shell/widgets/beat.h"
#include "shell/widgets/play_anim.h"
#include "shell/world_screens.h"
#include "support/on_screen.h"

namespace fern {
namespace {

using GameControl::jobsLog;
using testing::ElementsAre;
using testing::EndsWith;

// The y of go_path at the two ends of its travel. The trail sinks as the player moves up it, so
// the end is the lower number, and the way between them is 4096 units.
constexpr float TRAIL_AT_START = -1024;
constexpr float TRAIL_AT_END = -5120;

class MapAndPath : public OnScreen {
 protected:
  // Set the jobs and the filter before this call: the path is built from them. The tick lets the
  // new screen take its first step before a test looks at it.
  void OpenPath(MissionId mission) {
    mcm->SetActive<PathScreen>(ScreenId::Path)->Init(mission);
    game.Tick();
  }
  // Leaves only the mission's first jobs open, and returns them.
  static std::vector<JobId> Reach(MissionId mission, int count) {
    // The save that the game launches with may hold jobs of its own, hence the clear before the
    // first Open. The count must not exceed the mission's number of jobs, since resize would then
    // pad the list with default ids. The last job returned is the furthest one reached.
    std::vector<JobId> jobs = MissionFactory::GetMission(mission).jobsIds;
    jobs.resize(count);
    jobsLog->activeJobs.clear();
    for (const JobId job : jobs) jobsLog->Open(job);
    return jobs;
  }
  std::string PictureOf(JobId job, const std::string& part) {
    // Gives the bare name of the picture, so a path that ends in "/star" yields "star". A sprite
    // with nothing on show yields an empty string, which the tests use to tell whether a job
    // glows. With no slash, rfind gives npos, which plus 1 wraps to 0, and the whole path is kept.
    const Picture* picture = mcm->go_scr_active->Need<Sprite>(NameOf(job) + "/" + part)->picture;
    return picture ? picture->path.substr(picture->path.rfind('/') + 1) : "";
  }
  // Removes the named elements at any depth below the layout: first among its own children, then
  // within those that remain. The layout passed in is not itself checked.
  static void TakeOff(LayoutElement& layout, const std::string& name) {
    std::erase_if(layout.children, [&name](const LayoutElement& child) {
      const auto named = child.attributes.find("name");
      return named != child.attributes.end() && named->second == name;
    });
    for (LayoutElement& child : layout.children) TakeOff(child, name);
  }
  float TrailY() { return game.Find("go_path")->position.y; }
  static Rect BoxOf(const Node& node) { return node.WorldMap().Bounds(node.Box()); }
  // Positive is up. The finger starts at y 1000, so a drag of -900 ends at 100, still on the
  // canvas.
  void Drag(float by) { game.Swipe({250, 1000}, {250, 1000 + by}); }

  // The ticks at which the sprite's picture changes in the next `ticks`.
  std::vector<std::int64_t> StepsOf(const Sprite& sprite, int ticks) {
    std::vector<std::int64_t> steps;
    // The picture is noted before each tick and compared after it, by pointer. A change to no
    // picture counts as a step too, and two changes within one tick would count as one. The
    // picture on show at the start is not a step.
    for (const Picture* last = sprite.picture; ticks-- > 0; last = sprite.picture) {
      game.Tick();
      if (sprite.picture != last) steps.push_back(game.stage().tick());
    }
    return steps;
  }
  // Each step on a tick of the beat, and on the first one at or after its moment (in ticks): never early, less than
  // a beat late. With a step for each moment, none is lost; and so none drifts however long the run.
  static void ExpectOnTheBeatAtTheirMoments(const std::vector<std::int64_t>& steps, const std::vector<double>& moments,
                                            int beat) {
    ASSERT_FALSE(steps.empty());
    ASSERT_GE(moments.size(), steps.size());
    for (std::size_t k = 0; k < steps.size(); ++k) {
      SCOPED_TRACE(k);
      // With a beat of 3 and a moment of 10.2, only a step at 12 passes: 9 is before the moment,
      // and 15 is not below 10.2 + 3. The 0.01 absorbs the rounding of moments that are computed
      // as doubles.
      EXPECT_EQ(steps[k] % beat, 0);
      EXPECT_LE(moments[k], static_cast<double>(steps[k]) + 0.01);
      EXPECT_GT(moments[k] + beat, static_cast<double>(steps[k]));
    }
    // The moments still to come lie within the last beat.
    EXPECT_GT(moments[steps.size()], static_cast<double>(steps.back()));
  }
  // Each frame is held as long as the others, within a tick.
  static void ExpectHeldAlike(const std::vector<std::int64_t>& steps) {
    // Takes the gaps between neighbouring steps, so it needs two steps at least. Steps at 5, 10
    // and 16 give holds of 5 and 6 and pass; 5, 10 and 17 give 5 and 7 and fail. The wait before
    // the first step is not counted.
    std::vector<std::int64_t> holds;
    for (std::size_t k = 1; k < steps.size(); ++k) holds.push_back(steps[k] - steps[k - 1]);
    ASSERT_FALSE(holds.empty());
    const auto [shortest, longest] = std::ranges::minmax(holds);
    EXPECT_LE(longest - shortest, 1) << testing::PrintToString(holds);
  }

  Driver& game = LaunchVeteran();
};

// The swamp is left out of activeMissions, so its flag shows the lock and a tap leaves the map
// where it is. The arid flag then changes the mission, the screen and the music together.
TEST_F(MapAndPath, AFlagLeadsToItsPathUnlessItIsLocked) {
  jobsLog->activeMissions = {MissionId::forest, MissionId::arid};
  GameControl::activeMissionId = MissionId::forest;
  mcm->SetActive(ScreenId::Map);
  EXPECT_EQ(game.audio.music(), "sounds/snd_island");

  game.Tap("flag_swamp");
  EXPECT_TRUE(mcm->IsActive(ScreenId::Map));
  EXPECT_THAT(game.Find("flag_swamp/img_flag")->Get<Sprite>()->picture->path, EndsWith("/lock"));

  game.Tap("flag_arid");
  EXPECT_EQ(GameControl::activeMissionId, MissionId::arid);
  EXPECT_TRUE(game.Find("go_sce_ari_01"));
  EXPECT_EQ(game.audio.music(), "sounds/snd_back_cicadas");
}

TEST_F(MapAndPath, TheWholeIslandIsInViewAtEveryShape) {
  // The outer edge of the island's white shore, across the picture of the map.
  constexpr float SHORE_LEFT = 269;
  constexpr float SHORE_RIGHT = 1321;
  constexpr float PICTURE_MIDDLE = 768;
  for (const PixelSize size : {PixelSize{432, 960}, PixelSize{1080, 1920}, PixelSize{1536, 2048}}) {
    // Each round launches the game anew at its own size, so everything in the loop must go through
    // `shown` and not the fixture's `game`.
    Driver& shown = LaunchVeteran({.size = size});
    mcm->SetActive(ScreenId::Map);
    shown.Tick();
    const Affine island = shown.Find("go_island")->WorldMap();
    const Rect seen = shown.stage().visible();
    // The shore is measured from the picture's left edge, but a node's own x runs from its middle:
    // 269 becomes -499 and 1321 becomes 553. Both ends must fall within the visible part of the
    // canvas.
    EXPECT_GE(island({SHORE_LEFT - PICTURE_MIDDLE, 0}).x, seen.min.x) << size.width;
    EXPECT_LE(island({SHORE_RIGHT - PICTURE_MIDDLE, 0}).x, seen.max.x) << size.width;
    // The picture's top edge, 1024 above its middle, must meet the top of the view exactly, not
    // merely cover it.
    EXPECT_FLOAT_EQ(island({0, 1024}).y, seen.max.y) << "the sky stays at the top";
  }
}

// Only the forest and its first job are open, so the swamp's flag and Swamp_400 would both stay
// shut without the switch.
TEST_F(MapAndPath, TheDevelopersSwitchOpensEveryFlagAndJob) {
  jobsLog->activeMissions = {MissionId::forest};
  Reach(MissionId::forest, 1);
  GameControl::pruebas = true;
  game.Tap("btn_map");
  game.Tap("flag_swamp");
  EXPECT_TRUE(game.Find("Swamp_400"));
  EXPECT_FALSE(game.Find("locked_job"));
}

// The flags wave out of step, each at the pace of its own lag, and each holds its frames alike: on a beat when a
// whole number of it is close to its frame, so that a frame painted for one of them is painted for those that step
// with it, and on its own ticks otherwise.
TEST_F(MapAndPath, TheFlagsWaveOutOfStepEachAtItsOwnEvenPace) {
  using enum MissionId;
  struct Flag {
    MissionId mission;
    AnimationId cloth;
    int lagMilliseconds;  // Drawn in the order of the flags.
    int beat;             // The ticks of its pace.
  };
  // The order matters: the scripted lags are handed out in turn, one to a flag, as the map opens.
  // The first flag has no lag and serves as the one that the others are compared with.
  constexpr Flag FLAGS[] = {{forest, AnimationId::flag_green_light, 0, 1},
                            {cold, AnimationId::flag_white, 99, 1},
                            {arid, AnimationId::flag_orange, 33, FINE_BEAT_TICKS},
                            {jungle, AnimationId::flag_green_dark, 66, 1},
                            {swamp, AnimationId::flag_violet, 83, BEAT_TICKS}};
  constexpr int RUN_TICKS = 60 * TICKS_PER_SECOND;
  jobsLog->activeMissions = {forest, cold, arid, jungle, swamp};
  Random lags;
  for (const Flag& flag : FLAGS) lags.Script({flag.lagMilliseconds});
  // GameControl::decoration points at a local while the map opens, so the old generator goes back
  // straight afterwards. It does so ahead of the assertion below, which would otherwise leave the
  // test with a pointer to a dead object.
  Random* const decoration = std::exchange(GameControl::decoration, &lags);
  mcm->SetActive(ScreenId::Map);
  GameControl::decoration = decoration;
  // Nothing left over means that opening the map drew as many numbers as there are flags.
  ASSERT_EQ(lags.ScriptedLeft(), 0);
  const auto start = static_cast<double>(game.stage().tick());

  std::vector<const Sprite*> sprites;
  for (const Flag& flag : FLAGS)
    sprites.push_back(game.Find("flag_" + LowerName(flag.mission) + "/img_flag")->Get<Sprite>());
  // All flags are watched in one run. StepsOf would move the game on for each sprite in turn, and
  // the lists could not be compared tick for tick.
  std::vector<std::vector<std::int64_t>> steps(std::size(FLAGS));
  for (const Picture* last[std::size(FLAGS)]{}; game.stage().tick() < start + RUN_TICKS;) {
    for (std::size_t f = 0; f < std::size(FLAGS); ++f) last[f] = sprites[f]->picture;
    game.Tick();
    for (std::size_t f = 0; f < std::size(FLAGS); ++f) {
      if (sprites[f]->picture != last[f]) steps[f].push_back(game.stage().tick());
    }
  }
  for (std::size_t f = 0; f < std::size(FLAGS); ++f) {
    SCOPED_TRACE(FLAGS[f].mission);
    const Anim cloth = AnimationFactory::LoadAnimation(FLAGS[f].cloth);
    // The lag lengthens every frame instead of delaying the first: 99 ms makes each frame of that
    // flag 0.099 s longer. The sum is in seconds until it is multiplied into ticks.
    const double frame = (FrameTime(cloth) + FLAGS[f].lagMilliseconds / 1000.) * TICKS_PER_SECOND;
    const LoopPace pace = PaceOfLoop(frame / TICKS_PER_SECOND);
    EXPECT_EQ(pace.beat, FLAGS[f].beat);
    EXPECT_LE(std::abs(pace.stretch - 1), LOOP_STRETCH);
    std::vector<double> moments;
    // The k-th moment is k stretched frames after the start, computed afresh each time so that no
    // error builds up. The list runs one past the nominal count because the check also reads the
    // moment that follows the last step.
    for (int k = 1; k <= RUN_TICKS / frame + 1; ++k) moments.push_back(start + k * frame * pace.stretch);
    ExpectOnTheBeatAtTheirMoments(steps[f], moments, pace.beat);
    ExpectHeldAlike(steps[f]);
    // The cloth starts on frame 0 and each step moves it on by one, so the number of steps tells
    // the frame: with four frames, ten steps end on frame 2.
    EXPECT_THAT(sprites[f]->picture->path, EndsWith(cloth.frames[steps[f].size() % cloth.frames.size()]));
    if (f > 0) {
      // One differing tick is enough for the two lists to be unequal.
      EXPECT_NE(steps[f], steps[0]) << "out of step with the first flag";
    }
  }
}

// The ring grows in steps of the fine beat, twenty a second, each frame held alike; every round of it begins on the
// first fine beat at or after its moment, so that it keeps its speed within a few percent.
TEST_F(MapAndPath, TheFurthestJobGlowsInEvenStepsAtItsOwnSpeed) {
  constexpr int RUN_TICKS = 60 * TICKS_PER_SECOND;
  const JobId furthest = Reach(MissionId::forest, 3).back();
  // OpenPath would not do here: its extra tick would pass before `start` is read, and the rounds
  // are timed from the moment the first frame shows.
  mcm->SetActive<PathScreen>(ScreenId::Path)->Init(MissionId::forest);
  const auto start = static_cast<double>(game.stage().tick());
  const Anim glow = AnimationFactory::LoadAnimation(AnimationId::path_button_glow);
  const LoopPace pace = PaceOfLoop(FrameTime(glow));
  ASSERT_EQ(pace.beat, FINE_BEAT_TICKS);
  EXPECT_LE(std::abs(pace.stretch - 1), LOOP_STRETCH);
  const std::vector<std::int64_t> steps = StepsOf(*game.Find(NameOf(furthest) + "/go_glow")->Get<Sprite>(), RUN_TICKS);
  const double cycle = (glow.animationTime + glow.stillTime) * TICKS_PER_SECOND * pace.stretch;
  // Each frame, then the still time with nothing on show. The first frame showed at the start.
  const std::size_t perRound = glow.frames.size() + 1;
  // The steps leave out the first frame, shown at the start, hence the 1 added to their number. If
  // a round has 7 showings and 10.4 rounds fit in the run, there must be between 70 and 77.
  const auto rounds = static_cast<std::size_t>(RUN_TICKS / cycle);
  ASSERT_GE(steps.size() + 1, rounds * perRound);
  EXPECT_LE(steps.size() + 1, (rounds + 1) * perRound);
  for (std::size_t k = 0; k < steps.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(steps[k] % FINE_BEAT_TICKS, 0);
    // With six frames a round has 7 showings. Steps 0 to 4 bring frames two to six, step 5 the
    // empty picture, and step 6 the first frame again: (6 + 1) % 7 is 0, and it opens round 1.
    const std::size_t round = (k + 1) / perRound;
    if ((k + 1) % perRound == 0) {
      const double moment = start + static_cast<double>(round) * cycle;
      EXPECT_LE(moment, static_cast<double>(steps[k]) + 0.01);
      EXPECT_GT(moment + FINE_BEAT_TICKS, static_cast<double>(steps[k]));
    } else if (k > 0) {
      // Covers the change to the empty picture as well. The still time that follows is not
      // measured here but by the moment of the next round. Step 0 has no step before it to measure
      // from.
      EXPECT_EQ(steps[k] - steps[k - 1], FINE_BEAT_TICKS) << "twenty steps a second as it grows";
    }
  }
}

TEST_F(MapAndPath, TheCardOpensTheRegionThatItShows) {
  // The last job and the active mission name different regions on purpose: the card has to follow
  // the job.
  jobsLog->lastJobId = JobId::Cold_50;
  GameControl::activeMissionId = MissionId::jungle;
  mcm->SetActive(ScreenId::Map);
  EXPECT_EQ(game.Find("txt_active")->Get<Label>()->text(), "Taiga");
  game.Tap("btn_active");
  EXPECT_TRUE(game.Find("Cold_50"));
}

TEST_F(MapAndPath, AJobOpensItsBriefingAndBackClearsTheFilterOnlyFromThePath) {
  GameControl::pathFilter = {ItemId::token_family_default};
  OpenPath(MissionId::cold);
  game.Tap("Cold_50/btn_path");
  EXPECT_TRUE(mcm->IsActive(ScreenId::Objectives));
  EXPECT_EQ(GameControl::activeJob->id, JobId::Cold_50);

  // The first back leaves the briefing and keeps the filter; the second leaves the path and clears
  // it.
  game.Tap("btn_back");
  EXPECT_TRUE(game.Find("Cold_50"));
  EXPECT_FALSE(GameControl::pathFilter.empty());
  game.Tap("btn_back");
  EXPECT_TRUE(mcm->IsActive(ScreenId::Map));
  EXPECT_TRUE(GameControl::pathFilter.empty());

  // With the forest as the only open mission, back from its path leads Home instead of to the map.
  jobsLog->activeMissions = {MissionId::forest};
  OpenPath(MissionId::forest);
  game.Tap("btn_back");
  EXPECT_TRUE(mcm->IsActive(ScreenId::Home));
  // The job whose briefing was opened outlasts a restart, and a look at another mission's path
  // does not replace it.
  game.Restart();
  EXPECT_EQ(jobsLog->lastJobId, JobId::Cold_50);
}

TEST_F(MapAndPath, TheSearchEndsWithTheBattleThatItLedTo) {
  const std::vector<JobId> jobs = Reach(MissionId::forest, 4);
  const std::string wanted = NameOf(jobs[1]) + "/btn_item";
  // The item takes turns with the job's button, so a single look could miss it. Four seconds are
  // longer than one full round of the two faces.
  const auto wantedShows = [&] {
    bool shown = false;
    for (int tick = 0; tick < TicksIn(4); ++tick, game.Tick()) shown = shown || game.Find(wanted);
    return shown;
  };
  GameControl::pathFilter = {ItemId::plum_red};
  OpenPath(MissionId::forest);
  ASSERT_TRUE(wantedShows());

  // The battle is fought on a different job from the one watched, one that the path offers beside
  // it.
  game.Tap(NameOf(jobs[2]) + "/btn_path");
  game.Tap("btn_play");
  BattleBot bot(FlowOnScreen());
  // Stops as soon as the battle has got as far as awaiting a move or the Speed screen, since only
  // its end matters here.
  PlayOnScreenUntil(game, bot, [] { return mcm->IsActive(ScreenId::Speed) || FlowOnScreen().AwaitsMove(); });
  ConcludeBattle(game, false);
  game.Tap("btn_path");
  ASSERT_TRUE(mcm->IsActive(ScreenId::Path));
  EXPECT_FALSE(wantedShows());
  EXPECT_TRUE(GameControl::pathFilter.empty());
}

TEST_F(MapAndPath, TheFurthestJobGlowsWholeInViewWhereverItLies) {
  const auto length = std::ssize(MissionFactory::GetMission(MissionId::forest).jobsIds);
  for (int reached = 1; reached <= length; ++reached) {
    SCOPED_TRACE(reached);
    const std::vector<JobId> jobs = Reach(MissionId::forest, reached);
    OpenPath(MissionId::forest);
    const Node* button = game.Find(NameOf(jobs.back()) + "/btn_path");
    ASSERT_TRUE(button) << jobs.back() << " has no button: has it a place in resources/styles/trail.xml?";
    EXPECT_GE(BoxOf(*button).min.y, game.stage().visible().min.y);
    // Positive when the button overlaps the title: a button whose top is at 1790 under a title
    // that begins at 1780 is 10 too high. The message adds advice when the trail is at its end,
    // since it can then scroll no further to clear the button.
    const float intoTitle = BoxOf(*button).max.y - BoxOf(*game.Find("txt_title")->parent()).min.y;
    EXPECT_LE(intoTitle, 0) << jobs.back() << "'s button rises " << intoTitle << " above the lower edge of the title"
                            << (TrailY() == TRAIL_AT_END
                                    ? ", though the path is as far up as it goes: give it a place in "
                                      "resources/styles/trail.xml at least that much lower"
                                    : "");
    // Of the open jobs only the last glows. The locked job stands after it, and is gone once the
    // whole mission is reached.
    for (const JobId job : jobs) EXPECT_EQ(PictureOf(job, "go_glow").empty(), job != jobs.back());
    EXPECT_EQ(game.Find("locked_job") != nullptr, reached < length);
  }
}

TEST_F(MapAndPath, EveryJobHasAPlaceOnItsPath) {
  using enum MissionId;
  for (const MissionId mission : {forest, arid, jungle, swamp, cold, pole}) {
    const std::vector<JobId> jobs = MissionFactory::GetMission(mission).jobsIds;
    for (const JobId job : jobs) jobsLog->Open(job);
    OpenPath(mission);
    for (const JobId job : jobs) EXPECT_TRUE(game.Find(NameOf(job))) << job << " needs a place in styles/trail.xml";
  }
}

TEST_F(MapAndPath, AJobWithNoPlaceIsReportedAndTheRestKeepTheirs) {
  const std::vector<JobId> jobs = Reach(MissionId::forest, 10);
  // As if the trail skipped a place, or ended before the mission did. The path is built from what the library has read.
  TakeOff(const_cast<LayoutElement&>(game.stage().layouts().Get("prefabs/prf_path_forest")), "go_sce_for_05");
  OpenPath(MissionId::forest);
  // Exactly one report is expected, for the one place taken off. Forest_60 keeps its own place
  // instead of moving down into the gap, and the glow stays on the tenth job.
  EXPECT_THAT(Problems::Take(),
              ElementsAre("job without a place on its path: Forest_50 needs go_sce_for_05: add ${anchor}_05 to "
                          "styles/trail.xml"));
  EXPECT_FALSE(game.Find("Forest_50"));
  EXPECT_TRUE(game.Find("go_sce_for_06/Forest_60"));
  EXPECT_FALSE(PictureOf(jobs.back(), "go_glow").empty());
}

TEST_F(MapAndPath, APathWithNoOpenJobStaysAtItsStart) {
  // The second later on, the trail must still be at its start: with no open job there is nothing
  // to turn to.
  mcm->SetActive<PathScreen>(ScreenId::Path)->Init(RegionId::pole);
  game.Wait(1);
  EXPECT_TRUE(game.Find("go_sce_pol_01/locked_job"));
  EXPECT_EQ(TrailY(), TRAIL_AT_START);
  EXPECT_FALSE(game.Find("go_glow"));

  // Opening the desert shows the forest's trail, and the pole's must be gone from the same screen.
  mcm->SetActive<PathScreen>(ScreenId::Path)->Init(RegionId::desert);
  EXPECT_TRUE(game.Find("go_sce_for_01"));
  EXPECT_FALSE(game.Find("go_sce_pol_01"));
}

TEST_F(MapAndPath, ButtonsShowTheDifficultiesWonAndTheKindOfJob) {
  const std::vector<JobId> jobs = Reach(MissionId::swamp, 40);
  // The levels run -1, 0, 1, 2 and so give none, one, two and three stars: -1 stands for nothing
  // won yet.
  for (int i = 0; i < 4; ++i) jobsLog->Find(jobs[i])->maxUnlockedLevel = i - 1;
  OpenPath(MissionId::swamp);
  const auto stars = [this](JobId job) {
    std::string shown;
    for (const std::string side : {"left", "center", "right"})
      shown += PictureOf(job, "go_star_" + side) == "star" ? '*' : '.';
    return shown;
  };
  EXPECT_THAT((std::vector{stars(jobs[0]), stars(jobs[1]), stars(jobs[2]), stars(jobs[3])}),
              ElementsAre("...", "*..", "**.", "***"));
  // The indexes count from 0, so 17 is the eighteenth job. The last one looked at is 39, which is
  // why forty jobs are reached.
  EXPECT_EQ(PictureOf(jobs[17], "btn_path"), "btn_path_blue");
  EXPECT_EQ(PictureOf(jobs[15], "btn_path"), "job_expand");
  EXPECT_EQ(PictureOf(jobs[13], "btn_path"), "job_unbury");
  EXPECT_EQ(PictureOf(jobs[39], "btn_path"), "job_fight");
}

TEST_F(MapAndPath, TheTrailFollowsADragOfMoreThanTwelveUnitsUpToItsEnds) {
  Reach(MissionId::forest, 1);
  OpenPath(MissionId::forest);
  // Twelve units are still taken for a tap. Beyond that the trail moves by the whole distance, 13
  // and not 1.
  Drag(-12);
  EXPECT_EQ(TrailY(), TRAIL_AT_START);
  Drag(-13);
  EXPECT_EQ(TrailY(), TRAIL_AT_START - 13);
  Drag(500);
  EXPECT_EQ(TrailY(), TRAIL_AT_START);

  // A drag that begins on a job's button must scroll and not open the job.
  const Vec2 button = game.Find("Forest_10")->WorldPosition();
  game.Swipe(button, button - Vec2{0, 200});
  ASSERT_TRUE(mcm->IsActive(ScreenId::Path));
  // Five drags of 900 make 4500, more than the 4096 between the ends, so the trail must stop at
  // its end.
  for (int i = 0; i < 5; ++i) Drag(-900);
  EXPECT_EQ(TrailY(), TRAIL_AT_END);
}

TEST_F(MapAndPath, JobsThatYieldAWantedItemShowItByTurns) {
  const std::vector<JobId> jobs = Reach(MissionId::forest, 36);
  const std::string buried = NameOf(jobs.back());
  GameControl::pathFilter = {ItemId::token_family_default};
  OpenPath(MissionId::forest);
  for (const auto& [seconds, itemShown] :
       {std::pair{0.9, false}, {0.2, true}, {1.4, true}, {0.2, false}, {1.8, false}, {0.2, true}}) {
    // The waits add up to looks at 0.9, 1.1, 2.5, 2.7, 4.5 and 4.7 seconds. They bracket the
    // changes: the item comes at about 1, goes at about 2.6 and returns at about 4.6. Forest_10
    // does not yield the item and never shows it.
    game.Wait(seconds);
    EXPECT_EQ(game.Find(buried + "/btn_item") != nullptr, itemShown);
    EXPECT_EQ(game.Find(buried + "/btn_path") != nullptr, !itemShown);
    EXPECT_FALSE(game.Find("Forest_10/btn_item"));
  }

  // The faces would have changed places under this finger.
  game.Hold(game.Find(buried)->WorldPosition(), 2);
  ASSERT_TRUE(mcm->IsActive(ScreenId::Objectives));
  EXPECT_EQ(GameControl::activeJob->id, jobs.back());
}

}  // namespace
}  // namespace fern
