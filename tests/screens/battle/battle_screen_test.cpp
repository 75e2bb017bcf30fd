/*
 * Plays battles on the real screen and compares what is drawn with what the simulation holds.
 * Begin launches the game and enters a job, and PlayUntil lets a bot make the moves until a
 * condition on the simulation or the node tree comes true. The test then adds its own swipes, taps
 * and waits through the driver. Battle() reaches the simulation and SceneOnScreen() the picture of
 * it, so most checks read one side and expect the other to agree.
 */
#include <sstream>

#include "meta/settings.h"
#include "playtest/battles.h"
#include "playtest/finish_battle.h"
#include "screens/battle/battle_scene.h"
#include "shell/widgets/beat.h"
#include "support/on_screen.h"

namespace fern {
namespace {

class BattleScreen : public OnScreen {
 protected:
  // Launches the game only if the test has not done so. A test that needs a special team launches
  // first, sets the team up and then calls this. A second call in the same test starts the next
  // battle in the game already running, which is how leftovers of one battle can show up in
  // another.
  void Begin(JobId job) {
    if (!driver) driver = &LaunchVeteran();
    StartBattleOnScreen(job);
    PlayUntil([] { return FlowOnScreen().AwaitsMove(); });
  }

  void PlayUntil(const std::function<bool()>& done) {
    BattleBot bot(FlowOnScreen());
    // ASSERT_TRUE returns from the function it stands in, so this helper must stay void, and a
    // failure here does not by itself stop the calling test.
    ASSERT_TRUE(PlayOnScreenUntil(*driver, bot, done));
  }

  static Match3Sim& Battle() { return FlowOnScreen().GetGame(); }
  static Vec2 At(Coords c) { return SceneOnScreen().Board().CentreOf(c); }
  // Asks the battle's own move chooser, so the swap is one the current board accepts. Ask again
  // after each move, since the board has changed by then.
  static PossibleMove GoodMove() { return Battle().m3ai.ChooseMove().value().move; }
  bool AnyCellIsMarked() { return driver->Find("ring") != nullptr; }

  // Valid only while nothing moves. Each item must lie within 0.1 of its cell's centre at normal
  // scale, show a picture exactly when the block is not empty, and show the picture named after
  // the block's item.
  static void ExpectBoardAtRest() {
    for (Coords c : Battle().plane->Window()) {
      const Node* cell = SceneOnScreen().Board().At(c).node;
      const Sprite* item = cell->Need<Sprite>("item");
      const Block& block = Battle().plane->At(c).block;
      EXPECT_LT(Distance(item->WorldPosition(), At(c)), 0.1f);
      EXPECT_EQ(item->scale, (Vec2{1, 1}));
      EXPECT_EQ(item->picture == nullptr, block.IsEmpty());
      if (item->picture) {
        EXPECT_THAT(item->picture->path, testing::HasSubstr("/" + NameOf(block.item.id)));
      }
    }
  }

  Driver* driver = nullptr;
};

TEST_F(BattleScreen, ASwipeAlongARowOrColumnSwapsWithTheNeighbourAndNothingElseDoes) {
  Begin(JobId::Forest_20);
  // The two cells of a valid swap, so the gestures that follow fail because of their form and not
  // because the swap would match nothing.
  const auto [from, to] = GoodMove();
  // Three gestures that must not swap: a diagonal swipe, a swipe to the right from column 7, and
  // separate taps on two neighbouring cells.
  driver->Swipe(At(from), At(from + Coords{1, 1}));
  driver->Swipe(At({7, 3}), At({7, 3}) + Vec2{100, 0});
  driver->Tap(At(to));
  // The last tap leaves a mark on its cell, and tapping that cell again takes the mark off.
  driver->Tap(At(from));
  EXPECT_TRUE(FlowOnScreen().AwaitsMove());
  EXPECT_TRUE(AnyCellIsMarked());
  driver->Tap(At(from));
  EXPECT_FALSE(AnyCellIsMarked());

  // Ends two cells away, twice the distance to the neighbour, yet it must count as one swap with
  // the nearest cell in that direction.
  driver->Swipe(At(from), At(from) + (At(to) - At(from)) * 2);
  EXPECT_EQ(Battle().subState, SubState::Swapping);
  PlayUntil([] { return FlowOnScreen().AwaitsMove(); });
  EXPECT_EQ(driver->Find("txt_moves")->Get<Label>()->text(), std::to_string(Battle().job->rounds - 1));
}

TEST_F(BattleScreen, AHintComesAfterSixIdleSecondsAndNeverInterruptsAMove) {
  Begin(JobId::Forest_20);
  // 5.9 seconds is just short of the six, and 0.2 more makes 6.1. After another 1.6 the hint must
  // be over and the tiles back in place.
  driver->Wait(5.9);
  EXPECT_EQ(Battle().subState, SubState::Waiting);
  driver->Wait(0.2);
  EXPECT_EQ(Battle().subState, SubState::Hinting);
  driver->Wait(1.6);
  EXPECT_EQ(Battle().subState, SubState::Waiting);
  ExpectBoardAtRest();

  // The idle time has started again after the first hint, so 6.1 seconds bring a second one. The
  // swipe is made during that hint and must cost exactly one round, neither ignored nor counted
  // twice.
  driver->Wait(6.1);
  ASSERT_EQ(Battle().subState, SubState::Hinting);
  const int rounds = Battle().job->roundsLeft;
  driver->Swipe(At(GoodMove().c0), At(GoodMove().c1));
  PlayUntil([] { return FlowOnScreen().AwaitsMove(); });
  EXPECT_EQ(Battle().job->roundsLeft, rounds - 1);
}

TEST_F(BattleScreen, BetweenMovesEveryTileIsInItsPlaceAndShape) {
  for (JobId job : {JobId::Forest_80, JobId::Swamp_280, JobId::Jungle_240, JobId::arid_210}) {
    Begin(job);
    BattleBot bot(FlowOnScreen());
    // Calls PlayOnScreenUntil directly because PlayUntil would demand that the condition comes
    // true. Here it comes true only on a failed check, which stops the play at the first bad
    // board. Otherwise the bot plays on to the end, and a result must exist.
    PlayOnScreenUntil(*driver, bot, [this] {
      if (!FlowOnScreen().AwaitsMove()) return false;
      // A new rune may still be growing.
      driver->Wait(0.4);
      ExpectBoardAtRest();
      return HasFailure();
    });
    EXPECT_TRUE(FlowOnScreen().Result()) << job;
  }
}

TEST_F(BattleScreen, MushroomDustDoesNotLeaveLaterEffectsLifted) {
  Begin(JobId::Forest_20);
  CellRenderer& cell = SceneOnScreen().Board().At({2, 2});
  const auto lift = [&cell] { return cell.node->Need("effect")->position.y; };
  // Two puffs, since a lift added to the previous one would show as CELL the second time instead
  // of CELL / 2. The blink that follows uses the same effect node and must find it back at 0.
  for (int puff = 0; puff < 2; ++puff) {
    cell.ReleaseMushroomDust();
    EXPECT_EQ(lift(), CELL / 2);
    driver->Wait(2);
  }
  cell.Blink();
  EXPECT_EQ(lift(), 0);
}

TEST_F(BattleScreen, AnObjectiveCountsDownWhenTheItemsArriveAndNotBefore) {
  Begin(JobId::Forest_20);
  // Joins the amounts of all slots into one string, such as "12,5,", so that a change in any of
  // them makes the strings differ.
  const auto amounts = [this] {
    std::string all;
    for (const Node* slot : driver->Find("go_obj_back")->Children())
      all += slot->Need<Label>("txt_amount")->text() + ",";
    return all;
  };
  const std::string before = amounts();
  // A node named "collected" exists while an item is on its way. Shortly after it appears the
  // amounts must still be the old ones, and once none is left they must have changed.
  PlayUntil([this] { return driver->Find("collected") != nullptr; });
  driver->Wait(0.1);
  EXPECT_EQ(amounts(), before);
  PlayUntil([this] { return driver->Find("collected") == nullptr; });
  EXPECT_NE(amounts(), before);
}

TEST_F(BattleScreen, InAFightTheSignsAndTheReadyGlowFollowTheTurn) {
  Begin(JobId::Forest_130);
  // Fills the mana and has the abilities drawn again, so that a ready glow can be expected at once
  // without playing for it.
  Battle().AddMana(Game::MAX_MANA);
  Battle().rend->ResetAbilities();
  driver->Tick();
  // Row 0 is the bottom row and y grows upwards, so a sign lying below the board gives false.
  const auto signIsAboveBoard = [this] { return driver->Find("img_turn")->WorldPosition().y > At({0, 0}).y; };
  EXPECT_FALSE(signIsAboveBoard());
  EXPECT_NE(driver->Find("ready"), nullptr);

  PlayUntil([] { return Battle().subState == SubState::WaitingForAI; });
  EXPECT_TRUE(signIsAboveBoard());
  EXPECT_EQ(driver->Find("ready"), nullptr);
}

// A battle at rest paints a frame for each moment that something steps. The signs swell on the fine beat, twenty
// steps a second, and each of the board's loops holds its frames alike (its pause aside), within a tick: on a beat
// where a whole number of it keeps the loop close to its own speed, so that they share their frames.
TEST_F(BattleScreen, WhileAMoveIsAwaitedTheSignsSwellSmoothlyAndTheLoopsHoldTheirFramesAlike) {
  constexpr int RUN_TICKS = 10 * TICKS_PER_SECOND;
  Begin(JobId::Swamp_260);
  // What is remembered of one cell's ground: the picture seen at the previous tick, and the ticks
  // at which it changed.
  struct Watched {
    const Sprite* ground;
    const Picture* last;
    std::vector<std::int64_t> steps;
  };
  std::vector<Watched> grounds;
  for (Coords c : Battle().plane->Window()) {
    const Sprite* ground = SceneOnScreen().Board().At(c).node->Need<Sprite>("ground");
    grounds.push_back({ground, ground->picture, {}});
  }
  const Node* sign = driver->Find("img_turn");
  std::vector<std::int64_t> signSteps;
  for (int run = 0; run < RUN_TICKS; ++run) {
    const Vec2 scale = sign->scale;
    driver->Tick();
    const std::int64_t tick = Stage::Current().tick();
    if (sign->scale != scale) signSteps.push_back(tick);
    for (Watched& ground : grounds) {
      // std::exchange stores the present picture and hands back the previous one, so a single
      // expression both compares and remembers.
      if (ground.ground->picture != std::exchange(ground.last, ground.ground->picture)) ground.steps.push_back(tick);
    }
  }
  // At least three steps, so that there are two gaps to compare.
  ASSERT_GT(signSteps.size(), 2u);
  for (std::size_t k = 1; k < signSteps.size(); ++k) ASSERT_EQ(signSteps[k] - signSteps[k - 1], FINE_BEAT_TICKS);
  // Checking the last step is enough: with all gaps equal to the beat, one step on a multiple of
  // it puts every other step on one too.
  EXPECT_EQ(signSteps.back() % FINE_BEAT_TICKS, 0);
  int looping = 0;
  for (const Watched& ground : grounds) {
    std::vector<std::int64_t> holds;
    for (std::size_t k = 1; k < ground.steps.size(); ++k) {
      // A gap of a second or more is taken for the loop's pause and left out, as it would spoil
      // the comparison of the frames.
      if (ground.steps[k] - ground.steps[k - 1] < TICKS_PER_SECOND)
        holds.push_back(ground.steps[k] - ground.steps[k - 1]);
    }
    // One hold has nothing to be compared with.
    if (holds.size() < 2) continue;
    ++looping;
    const auto [shortest, longest] = std::ranges::minmax(holds);
    // Holds of 5, 6 and 5 ticks pass, while 5 and 7 do not.
    EXPECT_LE(longest - shortest, 1) << testing::PrintToString(holds);
  }
  // Without this the test would pass if no ground had looped at all.
  EXPECT_GT(looping, 0);
}

TEST_F(BattleScreen, TheAbilityInUseKeepsItsFrameAndNoButtonGlowsUntilTheUseEnds) {
  Begin(JobId::Forest_60);
  Battle().AddMana(Game::MAX_MANA);
  Battle().rend->ResetAbilities();
  driver->Tick();
  // The buttons in the bar's order: + where the mark shows.
  const auto marked = [this](const char* mark) {
    std::string buttons;
    // The number after # picks among nodes of the same name, counted from 0. The loop ends at the
    // first number for which there is no button.
    for (int i = 0; Node* button = driver->Find("btn_ability#" + std::to_string(i)); ++i) {
      buttons += button->Need(mark)->IsShown() ? '+' : '-';
    }
    return buttons;
  };
  const std::string all = marked("ready");
  ASSERT_GE(all.size(), 2U);
  ASSERT_EQ(all, std::string(all.size(), '+'));
  // With three buttons, all is "+++" and first is "+--".
  const std::string first = '+' + std::string(all.size() - 1, '-');

  driver->Tap("btn_ability#0");
  ASSERT_TRUE(FlowOnScreen().GetAbilities().AwaitsTap());
  EXPECT_EQ(marked("chosen"), first);
  EXPECT_EQ(marked("ready"), std::string(all.size(), '-'));
  driver->Wait(1);
  EXPECT_EQ(marked("chosen"), first) << "it stays while the pick is awaited";

  // Row -1 lies below the board, so this tap is no pick and cancels the use.
  driver->Tap(At({3, -1}));
  EXPECT_EQ(marked("chosen"), std::string(all.size(), '-'));
  EXPECT_EQ(marked("ready"), all) << "a cancelled use leaves every ability on offer again";
}

TEST_F(BattleScreen, LeavingInMidMoveLeavesNothingBehindForTheNextBattle) {
  Begin(JobId::Forest_400);
  // Leaves while tiles are falling, when the most could be left over. The next battle must start
  // with no flights and with every tile at rest.
  PlayUntil([] { return Battle().subState == SubState::Falling; });
  driver->Back();
  driver->Tap("btn_yes");
  EXPECT_TRUE(mcm->IsActive(ScreenId::Home));

  Begin(JobId::Forest_20);
  EXPECT_EQ(driver->Find("flights")->ChildCount(), 0);
  ExpectBoardAtRest();
  driver->FinishBattle();
  EXPECT_TRUE(mcm->IsModalOpen());
}

TEST_F(BattleScreen, TheMenuPausesTheBattleAndOpensAgainAfterADeclinedExit) {
  Begin(JobId::Forest_20);
  PlayUntil([] { return Battle().subState == SubState::Removing; });
  driver->Tap("btn_menu");
  // Three seconds without a change of state show that the battle stands still under the menu.
  driver->Wait(3);
  EXPECT_EQ(Battle().subState, SubState::Removing);
  driver->Tap("btn_sound");
  EXPECT_FALSE(GameControl::settings->sound);
  driver->Tap("btn_home");
  driver->Tap("btn_no");
  EXPECT_FALSE(mcm->IsModalOpen());

  driver->Tap("btn_menu");
  EXPECT_EQ(mcm->ModalId(), ScreenId::GameMenu);
  driver->Tap("btn_close");
  driver->FinishBattle();
}

TEST_F(BattleScreen, AnAbilityTakesItsPickFromATapAndATapBesideTheBoardCancelsIt) {
  // Launched before Begin so that the team is fielded before the battle starts. Begin then keeps
  // this driver.
  driver = &LaunchVeteran();
  FieldTeam({CardId::n_badger_1}, 1);
  Begin(JobId::Forest_20);
  Battle().CheckAbilityManaGain(ColorId::Red, 20);
  driver->Tick();

  driver->Tap("btn_ability");
  EXPECT_TRUE(FlowOnScreen().GetAbilities().AwaitsTap());
  // A cancelled use costs nothing: the mana is still the 20 that was given.
  driver->Tap(At({3, -1}));
  EXPECT_TRUE(FlowOnScreen().AwaitsMove());
  EXPECT_EQ(Battle().p1Mana, 20);

  driver->Tap("btn_ability");
  // A refused pick leaves the ability waiting. The mana goes down only with the accepted pick in
  // row 0.
  driver->Tap(At({0, 5}));
  EXPECT_TRUE(FlowOnScreen().GetAbilities().AwaitsTap()) << "it digs in the bottom row only";
  driver->Tap(At({0, 0}));
  EXPECT_LT(Battle().p1Mana, 20);
  EXPECT_EQ(driver->Find("btn_ability"), nullptr);
}

TEST_F(BattleScreen, AfterTheFirstOfTwoNeighboursTheCellsThatMayFollowAreFramed) {
  driver = &LaunchVeteran();
  FieldTeam({CardId::n_elephant_2}, 1);
  Begin(JobId::Forest_20);
  Battle().CheckAbilityManaGain(Battle().team.creatures[Team::LEFT]->GetColor(), 40);
  driver->Tick();
  // Lists the framed cells in the window's order. The comparison with NextTargets also compares
  // the order, so both must run through the board alike.
  const auto framed = [&] {
    std::vector<Coords> cells;
    for (Coords c : Battle().plane->Window()) {
      if (SceneOnScreen().Board().At(c).node->Need("target")->IsShown()) cells.push_back(c);
    }
    return cells;
  };

  driver->Tap("btn_ability");
  EXPECT_THAT(framed(), testing::IsEmpty());
  driver->Tap(At({3, 3}));
  const std::vector<Coords> next = FlowOnScreen().GetAbilities().NextTargets();
  ASSERT_THAT(next, testing::Not(testing::IsEmpty()));
  EXPECT_EQ(framed(), next);
  driver->Tap(At({4, 3}));
  EXPECT_EQ(framed(), next) << "a tile that is no neighbour changes nothing";
  driver->Tap(At(next.front()));
  EXPECT_THAT(framed(), testing::IsEmpty());
  EXPECT_FALSE(FlowOnScreen().GetAbilities().InUse());
}

TEST_F(BattleScreen, ABattleEndsAsItDoesUnseen) {
  for (JobId job : {JobId::Forest_120, JobId::Swamp_260, JobId::Swamp_370, JobId::arid_230}) {
    std::ostringstream lines;
    // Passes only if RunBattles returns nothing. What it writes to lines is not looked at.
    EXPECT_THAT(RunBattles({}, {.job = job, .level = 1, .abilities = true, .screen = true}, lines), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace fern
