/*
 * Plays the home screen through a simulated game: taps, waits, clock jumps and restarts go in
 * through a Driver, and the node tree, visible texts, event log, audio counts and player record
 * are read back. Most tests begin with LaunchVeteran and meet the menu at once, while those about
 * the title or the agreement use Launch and pass through what comes before it. The player, the
 * den, the pending talk and the screen manager are globals, so a test that changes one then shows
 * the screen anew, restarts or plays the talk before it looks.
 */
#include <set>

#include "battle/team.h"
#include "catalogue/creatures/animation_factory.h"
#include "catalogue/creatures/assets.h"
#include "meta/den.h"
#include "meta/events.h"
#include "meta/player.h"
#include "playtest/finish_battle.h"
#include "playtest/short_cuts.h"
#include "shell/dialogs/simple_help.h"
#include "shell/home/home_ambience.h"
#include "shell/home/home_renderer.h"
#include "shell/home/interaction_manager.h"
#include "shell/widgets/beat.h"
#include "shell/widgets/creature_picture.h"
#include "shell/widgets/play_anim.h"
#include "support/on_screen.h"
#include "veteran/veteran.h"

namespace fern {
namespace {

using GameControl::activeInteractionId;
using GameControl::den;
using GameControl::player;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class Home : public OnScreen {
 protected:
  // Asked of mcm at each call, so that no test holds on to a renderer from before a restart.
  static HomeRenderer* Renderer() { return mcm->Get<HomeRenderer>(ScreenId::Home); }

  // Looks first and ticks afterwards, so the game stands at the very tick on which the butterfly
  // was found. It throws when the time is up, which spares the callers a null check and keeps a
  // missing butterfly from hanging the test.
  static Node* AwaitButterfly(Driver& game) {
    for (int tick = 0; tick < TicksIn(40); ++tick, game.Tick()) {
      Node* butterfly = game.Find("home_butterfly");
      // A butterfly that is still far out does not count: at x = -250 the wait goes on, at -80 or
      // 80 it ends, so that the tap which follows has it near the middle.
      if (butterfly && std::abs(butterfly->position.x) < 100) return butterfly;
    }
    throw std::runtime_error("no butterfly came");
  }
};

// The title's pulse and clouds glide on the fine beat, twenty steps a second, and its slow things step on the beat,
// which is every other fine one, so that they share their frames. Each keeps its own speed, and the lake holds each of
// its frames alike.
TEST_F(Home, TheTitlesCloudsSparklesAndBlinksStepWithThePulse) {
  constexpr int RUN_TICKS = 60 * TICKS_PER_SECOND;
  // Compared for equality with whole tick counts below, so 0.2 s has to come to a whole number of
  // ticks.
  constexpr double FLICK_TICKS = 0.2 * TICKS_PER_SECOND;
  Driver& game = Launch({.veteran = true});
  const auto tick = [&] { return game.stage().tick(); };
  // What steps, and the ticks at which it did.
  struct Watched {
    // A change in any of these figures from one tick to the next counts as one step.
    std::function<std::vector<double>()> look;
    int beat = BEAT_TICKS;  // In ticks: each step comes on one.
    std::vector<std::int64_t> steps;
    // What look gave at the latest step, or before the run if there was none yet.
    std::vector<double> last;
    std::vector<double> shown;  // The first figure after each step.
  };
  const Node* play = game.Find("btn_play");
  const Sprite* sparkles = game.Find("go_lake_sparkles")->Get<Sprite>();
  Watched pulse{[&] { return std::vector<double>{play->scale.x}; }, FINE_BEAT_TICKS};
  // The picture's address stands for the frame shown. It becomes a double just to fit the common
  // type, and is compared for equality alone.
  Watched lake{[&] { return std::vector{static_cast<double>(reinterpret_cast<std::uintptr_t>(sparkles->picture))}; }};
  std::vector<Watched> clouds;
  for (const Node* cloud : game.Find("go_sky")->Children()) {
    // The pointer is captured by value, because the lambda outlives the loop variable.
    clouds.push_back({[cloud] { return std::vector<double>{cloud->position.x, cloud->position.y}; }, FINE_BEAT_TICKS});
  }
  // Each moving part of a figure, with its shortest rest between two flicks.
  std::vector<std::pair<Watched, double>> flicks;
  mcm->go_scr_active->Walk([&](Node& shown, const Placement&) {
    const auto* figure = shown.TryGet<CreaturePicture>();
    if (!figure) return;
    // The number beside each part is its shortest rest in seconds; the rhythm check at the end of
    // the test starts its search from it.
    for (const auto& part : {std::pair{figure->eyes, 6.}, {figure->spr_move, 8.}, {figure->spr_move_back, 7.}}) {
      const Sprite* layer = part.first;
      flicks.push_back(
          {{[layer] { return std::vector{static_cast<double>(reinterpret_cast<std::uintptr_t>(layer->picture))}; }},
           part.second});
    }
  });
  ASSERT_EQ(clouds.size(), HomeAmbience::CLOUDS_NUMBER);
  ASSERT_FALSE(flicks.empty());
  // The pointers are taken after both vectors are complete, since a later push_back could move the
  // elements and leave these dangling.
  std::vector<Watched*> all{&pulse, &lake};
  for (Watched& cloud : clouds) all.push_back(&cloud);
  for (auto& [flick, shortest] : flicks) all.push_back(&flick);
  // Sets the starting point before the first tick, as otherwise the first look would differ from
  // an empty vector and count as a step.
  for (Watched* watched : all) watched->last = watched->look();
  for (const std::int64_t end = tick() + RUN_TICKS; tick() < end;) {
    game.Tick();
    for (Watched* watched : all) {
      if (watched->look() == watched->last) continue;
      // The tick is read after game.Tick(), so a step carries the number of the tick that has just
      // run.
      watched->steps.push_back(tick());
      watched->last = watched->look();
      watched->shown.push_back(watched->last.front());
    }
  }

  // The pulse swings from its smallest to its largest size in 0.6 s, as it did in steps of 0.04 s.
  constexpr int SWING_TICKS = 0.6 * TICKS_PER_SECOND;
  ASSERT_GT(pulse.steps.size(), 2u);
  for (std::size_t k = 1; k < pulse.steps.size(); ++k) ASSERT_EQ(pulse.steps[k] - pulse.steps[k - 1], FINE_BEAT_TICKS);
  // The gaps are all one fine beat by now, so a single step on a multiple of it puts the others on
  // multiples too.
  EXPECT_EQ(pulse.steps.back() % FINE_BEAT_TICKS, 0);
  std::vector<std::int64_t> turns;
  for (std::size_t k = 0; k < pulse.steps.size(); ++k) {
    // Catches both ends of the swing, sizes below 0.9701 or above 1.0299. Neighbouring turns are
    // therefore half a cycle apart, one swing from small to large or back.
    if (std::abs(pulse.shown[k] - 1) > 0.0299) turns.push_back(pulse.steps[k]);
  }
  ASSERT_GT(turns.size(), 2u);
  for (std::size_t k = 1; k < turns.size(); ++k) EXPECT_EQ(turns[k] - turns[k - 1], SWING_TICKS);
  for (const Watched* watched : all) {
    // Here each kind is held to its own beat: the pulse and the clouds to the fine one, the lake
    // and the flicks to the full one.
    for (const std::int64_t step : watched->steps) ASSERT_EQ(step % watched->beat, 0);
  }
  // A cloud steps on every fine beat, at its speed of 7.5 to 17.3 units a second; its rest at the edge is longer.
  for (const Watched& cloud : clouds) {
    ASSERT_GT(cloud.steps.size(), 2u);
    for (std::size_t k = 1; k < cloud.steps.size(); ++k) {
      const std::int64_t gap = cloud.steps[k] - cloud.steps[k - 1];
      EXPECT_TRUE(gap == FINE_BEAT_TICKS || gap >= 2 * TICKS_PER_SECOND) << gap;
      // Across a rest at the edge the distance says nothing about the speed, so that gap is left
      // out.
      if (gap != FINE_BEAT_TICKS) continue;
      // shown holds the first figure of look, which for a cloud is x. At twenty steps a second, a
      // move of 0.5 units in one step makes 0.5 / 0.05 = 10 units a second.
      const double speed = std::abs(cloud.shown[k] - cloud.shown[k - 1]) / FINE_BEAT_SECONDS;
      // Both bounds lie 0.01 outside the range of speeds, to leave room for rounding.
      EXPECT_GE(speed, 7.49);
      EXPECT_LE(speed, 17.31);
    }
  }
  // Whether one steady pace explains every step within a beat, however many came before.
  const auto keeps = [](const std::vector<std::int64_t>& steps, double pace) {
    for (std::size_t k = 0; k < steps.size(); ++k) {
      // Measured from the first step and not from the one before, so that small errors cannot add
      // up unseen. A pace of 100.5 ticks expects 0, 100.5 and 201; steps at 0, 102 and 204 are 1.5
      // and 3 off, which passes if a beat is longer than 3 ticks.
      if (std::abs(static_cast<double>(steps[k] - steps[0]) - static_cast<double>(k) * pace) >= BEAT_TICKS)
        return false;
    }
    return true;
  };
  // The lake's frames are held a whole number of beats each, its speed changed by a few percent at most.
  const Anim sparkling = AnimationFactory::LoadAnimation(AnimationId::home_lake_sparkles);
  // The length of a frame in ticks as the animation gives it, before it is fitted to the beat; it
  // may be a fraction.
  const double frame = FrameTime(sparkling) * TICKS_PER_SECOND;
  // At least 30 changes in the 60 seconds, since a lake that stood still would pass the loop below
  // without a single check.
  EXPECT_GE(lake.steps.size(), RUN_TICKS / TICKS_PER_SECOND / 2);
  for (std::size_t k = 1; k < lake.steps.size(); ++k) {
    const std::int64_t held = lake.steps[k] - lake.steps[k - 1];
    EXPECT_EQ(held % BEAT_TICKS, 0);
    // For a frame of 11.8 ticks held for 12, the stretch is 12 / 11.8 - 1, about 1.7 percent.
    EXPECT_LE(std::abs(static_cast<double>(held) / frame - 1), LOOP_STRETCH) << held;
    EXPECT_EQ(held, lake.steps[1] - lake.steps[0]);
  }
  // A flick lasts its own time, and comes back at the figure's own rhythm: a rest of the shortest and some steps.
  int flicked = 0;
  for (const auto& [flick, shortest] : flicks) {
    // A part that did not move during the run has no rhythm to check; the count after the loop
    // makes sure that some part did.
    if (flick.steps.empty()) continue;
    ++flicked;
    std::vector<std::int64_t> starts;
    // The steps alternate between the start of a flick and its end, so the even ones are starts
    // and the odd ones ends. This holds because the watch begins while the part is at rest.
    for (std::size_t k = 0; k < flick.steps.size(); k += 2) starts.push_back(flick.steps[k]);
    for (std::size_t k = 1; k < flick.steps.size(); k += 2) EXPECT_EQ(flick.steps[k] - flick.steps[k - 1], FLICK_TICKS);
    bool rhythm = false;
    // Tries 100 rests, from the shortest up to 2.475 s more, and needs one that fits. The pace
    // runs from start to start, so the flick is added: for the eyes, step 10 gives 6 + 0.25 + 0.2
    // = 6.45 s.
    for (int steps = 0; steps < 100 && !rhythm; ++steps)
      rhythm = keeps(starts, (shortest + 0.025 * steps) * TICKS_PER_SECOND + FLICK_TICKS);
    EXPECT_TRUE(rhythm) << "flicks at " << testing::PrintToString(starts);
  }
  EXPECT_GT(flicked, 0);
}

// Follows one new player through three starts: the first declines, the second tries to slip past
// and then accepts, and the third must not be asked. The pages opened are those of the device's
// language.
TEST_F(Home, TheAgreementComesBackUntilItIsAccepted) {
  Driver& game = Launch({.language = "es"});
  SetLinks(game);
  game.Wait(1);
  game.Tap("btn_privacy");
  game.Tap("btn_terms");
  EXPECT_THAT(game.device.openedUrls, testing::ElementsAre("https://site.test/privacy-policy-es.html",
                                                           "https://site.test/terms-of-use-es.html"));
  game.Tap("btn_decline");
  EXPECT_TRUE(game.device.quitRequested);
  EXPECT_THAT(log,
              IsSupersetOf({"event: legal button=privacy", "event: legal button=terms", "event: legal button=quit"}));

  game.Restart();
  game.Wait(1);
  // Puts the window away without an answer, which brings the play button within reach while the
  // agreement is still open.
  mcm->CloseModal();
  game.Tap("btn_play");
  EXPECT_EQ(mcm->ModalId(), ScreenId::EULA) << "the play button is no way round it";
  game.Wait(1);
  game.Tap("btn_accept");
  game.Wait(1);
  EXPECT_EQ(mcm->ModalId(), ScreenId::Interaction);
  EXPECT_EQ(game.audio.music(), "");

  // The test saves nothing itself, so the tap on accept must have stored the answer for this start
  // to find.
  game.Restart();
  EXPECT_FALSE(mcm->IsModalOpen());
  EXPECT_TRUE(game.Find("btn_play"));
}

TEST_F(Home, TheTitleTipsAReturningPlayerOnWhatIsStillUndiscovered) {
  struct Case {
    int timesStarted, butterflyCoins, holds;
    std::string tip;
  };
  Driver& game = LaunchVeteran();
  // The cases follow one player's progress: no tip on the first start, then butterflies until one
  // has paid, then the abilities until one was held, then nothing more.
  for (const Case& given : {Case{1, 0, 0, ""}, Case{2, 0, 0, "TIP_TAP_BUTTERFLIES"},
                            Case{2, 1, 0, "TIP_ABILITIES_HELP"}, Case{2, 1, 1, ""}}) {
    player->timesStarted = given.timesStarted;
    player->coinsFromButterflies = given.butterflyCoins;
    player->nAbilityTapAndHold = given.holds;
    // The restart reads the player back from the store, so a change that was not saved would be
    // lost.
    GameControl::SavePlayer();
    game.Restart();
    Node* tip = game.Find("txt_tip");
    // A missing label reads as empty text, so a case without a tip passes whether the node is
    // absent or blank.
    EXPECT_EQ(tip ? tip->Get<Label>()->text() : "", LanguagesManager::FindString(given.tip));
  }
}

TEST_F(Home, TheMenuComesOnceEvenIfTheScreenIsShownAnewWhileTheTitleLeaves) {
  Driver& game = Launch({.veteran = true});
  // Read before the play button is tapped, because it is that tap and not the launch that is
  // counted as a start.
  const int starts = player->timesStarted;
  game.Tick();
  game.Tap("go_creature_3/body");
  EXPECT_TRUE(mcm->IsActive(ScreenId::Home)) << "the scene takes no taps under the title";

  game.Tap("btn_play");
  game.Wait(0.2);
  // Falls in the middle of the title's leaving, 0.2 s after the tap. A second run of the same
  // ending would show in timesStarted, which must grow by one and not by two.
  mcm->SetActive(ScreenId::Home);
  EXPECT_FALSE(game.Find("btn_map"));
  game.Wait(0.6);
  EXPECT_TRUE(game.Find("btn_map"));
  EXPECT_FALSE(game.Find("img_game_title"));
  EXPECT_EQ(player->timesStarted, starts + 1);

  EXPECT_FALSE(game.Find("arrow_pointer"));
  // The pointer to the map comes after a while without a tap; right after the menu appears there
  // is none.
  game.Wait(12);
  EXPECT_TRUE(game.Find("btn_map/arrow_pointer"));
  game.Back();
  EXPECT_TRUE(game.device.quitRequested);
}

TEST_F(Home, EveryButtonLeadsToItsScreen) {
  using enum ScreenId;
  const std::pair<std::string, ScreenId> ways[] = {
      {"shop", Shop},    {"inventory", Inventory},   {"creatures", Creatures},
      {"map", Map},      {"challenges", Challenges}, {"settings", Settings},
      {"energy", Shop2}, {"coins", Shop2},           {"gems", Shop2}};
  Driver& game = LaunchVeteran();
  for (const auto& [button, screen] : ways) {
    game.Tap("btn_" + button);
    EXPECT_EQ(mcm->ActiveId(), screen) << button;
    // The three buttons that lead to Shop2 leave no such event, the others exactly one. The log is
    // not cleared between buttons, which does no harm as each name is tapped once.
    EXPECT_EQ(std::ranges::count(log, "event: btn btn=" + button), screen == Shop2 ? 0 : 1) << button;
    mcm->SetActive(ScreenId::Home);
    game.Tick();
  }
}

TEST_F(Home, AButterflyPaysOneCoinInEachFlight) {
  Driver& game = LaunchVeteran();
  const int coins = player->GetCoins();
  const int fromButterflies = player->coinsFromButterflies;
  for (int flight = 1; flight <= 2; ++flight) {
    AwaitButterfly(game);
    game.Tap("home_butterfly");
    // The second tap hits a butterfly that is already caught and must bring nothing: four taps in
    // all end in two coins, two sounds and two events.
    game.Tap("home_butterfly");
    // In flight 1 this expects the old sum, in flight 2 the old sum plus the one coin of the first
    // flight.
    EXPECT_EQ(player->GetCoins(), coins + flight - 1) << "not before it lands";
    game.Wait(3);
    EXPECT_THAT(game.VisibleTexts(), Contains(std::to_string(coins + flight)));
  }
  EXPECT_EQ(game.audio.TimesPlayed(Assets::snd_coin), 2);
  EXPECT_EQ(std::ranges::count(log, "event: tap_butterfly"), 2);
  // No save is asked for here, so the payment must have saved the player on its own.
  game.Restart();
  EXPECT_EQ(player->GetCoins(), coins + 2);
  EXPECT_EQ(player->coinsFromButterflies, fromButterflies + 2);
}

TEST_F(Home, TheMusicStartsAtMostEveryThreeMinutesAndTheBirdsCallInTurn) {
  Driver& game = LaunchVeteran();
  game.Wait(56);
  EXPECT_EQ(game.audio.TimesPlayed(Assets::snd_bird_warbler), 1);
  EXPECT_EQ(game.audio.TimesPlayed(Assets::snd_bird_wren), 1);
  // Counted from the launch, the first jump leads to about 2 min 56 s, still under three minutes,
  // so the music has started once. The second leads to about 4 min 56 s, and showing the screen
  // starts it again.
  for (const int started : {1, 2}) {
    game.JumpClock(Minutes{2});
    mcm->SetActive(ScreenId::Home);
    EXPECT_EQ(game.audio.TimesPlayed("sounds/mus_home"), started);
  }
}

TEST_F(Home, AnEventCountsDownToLocalMidnight) {
  Driver& game = LaunchVeteran({.now = Utc({2025, 12, 24, 12})});
  game.zone.Set(Hours{5});
  const Instant end = EventFactory::GetEndTime(EventId::christmas);
  ASSERT_EQ(ToCalendar(game.zone.ToLocal(end)).hour, 0);
  // Leaves 2 days, 3 hours and 250 seconds, that is 2d 03:04:10. The tick and the tap use up a
  // little of it, so the countdown reads 03:04:09.
  game.JumpClock(end - game.clock.Now() - Days{2} - Hours{3} - Seconds{250});
  mcm->SetActive(ScreenId::Home);
  game.Tick();
  game.Tap("btn_event");
  EXPECT_THAT(game.VisibleTexts(), IsSupersetOf({"2d 03:04", "2d 03:04:09"}));

  game.JumpClock(Days{2});
  game.Wait(1);
  EXPECT_THAT(game.VisibleTexts(), IsSupersetOf({"03:04", "03:04:08"}));
  // One more day goes past the 3 hours that were left, and the countdown must stop at zero instead
  // of running below it.
  game.JumpClock(Days{1});
  game.Wait(1);
  EXPECT_THAT(game.VisibleTexts(), IsSupersetOf({"Ended", "00:00:00"}));
}

TEST_F(Home, TheFiguresAreTheLiveRecordsOnceTheyAreShownAgain) {
  Driver& game = LaunchVeteran();
  den->teams[RegionId::forest][Team::RIGHT] = CardId::none;
  GameControl::SaveDen();
  // Loading makes the creature records anew, so figures drawn earlier may still hold the old ones
  // until ShowRecords ties them to the den again.
  GameControl::LoadCreatures();
  Renderer()->ShowRecords();
  EXPECT_EQ(game.Find("go_creature_0")->Get<CreatureRenderer>()->ci, den->FindCreature(VETERAN_READY_CARD));
  EXPECT_FALSE(game.Find("go_creature_2"));

  game.Tap("go_creature_0/body");
  EXPECT_TRUE(game.Find("go_creature_0/btn_swap"));
  // A spot away from the figures, where a tap does nothing but put the open buttons away.
  game.Tap(CANVAS_CENTRE + Vec2{0, -700});
  EXPECT_FALSE(game.Find("btn_swap"));

  game.Tap("go_creature_0/body");
  game.Tap("go_creature_3/body");
  EXPECT_FALSE(game.Find("go_creature_0/btn_swap"));
  EXPECT_TRUE(game.Find("go_creature_3/btn_swap")) << "a tap on another figure puts the buttons away and opens its own";
  game.Tap("go_creature_3/body");
  EXPECT_TRUE(game.Find("go_creature_3/btn_swap")) << "and one on the same figure keeps them";
  game.Tap(CANVAS_CENTRE + Vec2{0, -700});

  game.Tap("go_creature_0/body");
  game.Tap("btn_shop");
  EXPECT_FALSE(game.Find("btn_swap"));
  EXPECT_TRUE(mcm->IsActive(ScreenId::Home)) << "the tap that puts the two buttons away does only that";
  game.Tap("go_creature_0/body");
  game.Tap("go_creature_0/btn_info");
  EXPECT_TRUE(mcm->IsActive(ScreenId::Creature_Detail));
}

// On the narrowest display a long name of the menu, or a long line of a talk, shrinks to fit; the others take its
// size rather than stand out larger beside it, in each language.
TEST_F(Home, TheMenuAndEachTalkKeepOneTextSize) {
  for (const char* language : {"en", "es", "ru"}) {
    Driver& game = LaunchVeteran({.language = language, .size = {432, 960}});
    // A set keeps one entry for each different size, so a size of one says that all are equal, and
    // also that something was measured.
    std::set<float> names;
    for (const char* button : {"btn_shop", "btn_inventory", "btn_map", "btn_creatures", "btn_challenges"}) {
      names.insert(game.Find(button)->InChildren<Label>()->WrittenSize());
    }
    EXPECT_EQ(names.size(), 1u) << language;

    activeInteractionId = InteractionId::Welcome_Instructions_1;
    StartBattleOnScreen(JobId::Forest_10);
    game.Wait(2);
    std::set<float> lines;
    // Each tap brings the next line, and the tap after the last one closes the window and ends the
    // loop.
    for (; mcm->ModalId() == ScreenId::Interaction; game.Tap(CANVAS_CENTRE)) {
      lines.insert(game.Find("txt_text")->Get<Label>()->WrittenSize());
      ASSERT_LT(lines.size(), 10u);
    }
    EXPECT_EQ(lines.size(), 1u) << language;
  }
}

TEST_F(Home, ATalkWaitsForAnOpenWindowAndEndsWhenItIsCalledOff) {
  Driver& game = Launch({.now = Utc({2025, 12, 24, 12}), .veteran = true});
  activeInteractionId = InteractionId::Welcome_PrePack;
  game.Tick();
  game.Tap("btn_play");
  // Opened while the title is still leaving, so the help is already there when the talk falls due
  // and the talk has to queue behind it.
  mcm->ShowHelp()->Get<SimpleHelp>()->Init(PositionId::left);
  game.Wait(8);
  EXPECT_EQ(mcm->ModalId(), ScreenId::Help);
  game.Tap("btn_ok");
  EXPECT_EQ(mcm->ModalId(), ScreenId::Interaction);
  EXPECT_FALSE(game.Find("btn_event"));

  // Calls the talk off while its window is open; ShowRecords then has to close it and bring back
  // the event button that the talk kept away.
  activeInteractionId = InteractionId::none;
  Renderer()->ShowRecords();
  game.Tick();
  EXPECT_FALSE(mcm->IsModalOpen());
  EXPECT_TRUE(GameControl::cnv_modal->drawn);
  EXPECT_TRUE(game.Find("btn_event"));
}

TEST_F(Home, HelpKeepsNothingOfItsLastSubject) {
  Driver& game = LaunchVeteran();
  SimpleHelp* help = mcm->ShowHelp()->Get<SimpleHelp>();
  help->Init(AttributeId::speed);
  EXPECT_THAT(game.VisibleTexts(), IsSupersetOf({GetString("AT_SPEED_HELP"), GetString("AT_SPEED_HELP_2")}));
  // The same window is filled again without being closed, so the second text of the speed help has
  // to be cleared by Init itself.
  help->Init(JobType::fight_ko);
  EXPECT_THAT(game.VisibleTexts(), Contains(GetString("JOB_FIGHT_KO_HELP")));
  EXPECT_THAT(game.VisibleTexts(), Not(Contains(GetString("AT_SPEED_HELP_2"))));
}

TEST_F(Home, EveryTalkAndEveryHelpFitsTheNarrowestDisplayInEachLanguage) {
  for (const char* language : {"en", "es", "ru"}) {
    Driver& game = LaunchVeteran({.language = language, .size = {432, 960}});
    SimpleHelp* help = mcm->ShowHelp()->Get<SimpleHelp>();
    // Generic because the three lists hold different enum types, each of which picks its own Init.
    const auto showEach = [&](auto subjects) {
      for (const auto subject : subjects) {
        help->Init(subject);
        game.Tick();
      }
    };
    showEach(MembersOf<AttributeId>());
    showEach(MembersOf<CreatureFamily>());
    showEach(MembersOf<PositionId>());
    // A talk waits for an open window, so the help has to go before the first one can play.
    mcm->CloseModal();

    for (const InteractionId id : MembersOf<InteractionId>()) {
      activeInteractionId = id;
      PlayPendingTalk();
      const std::vector<std::string> lines = InteractionFactory::GetInteraction(id, GetString).text;
      // A talk without lines opens no window. The last line of a talk is not tapped away below, so
      // an empty talk must not leave the window of the one before it either.
      EXPECT_EQ(mcm->IsModalOpen(), !lines.empty());
      game.Tick();
      for (std::size_t line = 0; line < lines.size(); ++line) {
        // The first line shows without a tap, so a talk of three lines takes two.
        if (line > 0) game.Tap(CANVAS_CENTRE);
        EXPECT_THAT(game.VisibleTexts(), Contains(lines[line]));
      }
    }
  }
}

TEST_F(Home, TheMenuNamesKeepClearOfTheButtonsRoundedEdgesInEachLanguage) {
  constexpr float CLEARANCE = 12;  // Of the button's width, on each side.
  for (const char* language : {"en", "es", "ru"}) {
    Driver& game = LaunchVeteran({.language = language, .size = {432, 960}});
    for (const char* button : {"shop", "inventory", "map", "creatures", "challenges"}) {
      Node* face = game.Find(std::string("btn_") + button);
      Label* name = face->InChildren<Label>();
      // The clearance counts on both sides: on a button 100 units wide a name may take 76.
      EXPECT_LE(name->TextSize().x, face->Box().Size().x - 2 * CLEARANCE) << language << " " << name->text();
    }
  }
}

}  // namespace
}  // namespace fern
