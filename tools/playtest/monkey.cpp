/*
 * Plays the game at random through a Driver, one act at a time, until enough ticks have gone by.
 * Each act draws a habit by weight from the list for menus or the one for battles, performs it,
 * lets the referee check the game, and then notes where the game has got to. Those notes feed the
 * final report and also steer later choices towards targets tried less often. All chance comes
 * from one generator seeded by the run's seed, so the same seed leads to the same draws.
 */
#include "playtest/monkey.h"

#include <fmt/format.h>

#include <map>
#include <ostream>
#include <set>
#include <span>

#include "core/text.h"
#include "meta/challenges.h"
#include "meta/player.h"
#include "playtest/finish_battle.h"
#include "playtest/referee.h"
#include "playtest/short_cuts.h"
#include "screens/battle/battle_scene.h"

namespace fern {
namespace {

class Monkey {
 public:
  // The seed's complement keeps the monkey's draws apart from those of the game, which starts from
  // the seed itself, while one number still decides both.
  explicit Monkey(Driver& driver) : driver_(driver), referee_(driver), chance_(~driver.options.seed) {}

  void Act();
  void Report(std::ostream& out) const;
  std::int64_t ticks() const { return ticks_; }
  const std::string& place() const { return place_; }

 private:
  struct Habit {
    int share;  // In thousandths.
    void (Monkey::*act)();
  };
  struct Target {
    Vec2 point;
    std::string name;
  };

  std::span<const Habit> Habits() const;
  void TakeNote();

  Vec2 AnyPoint();
  Vec2 AnyCell();
  std::vector<Target> Targets();
  Vec2 ChooseTarget();

  void TapSomething() { driver_.Tap(ChooseTarget()); }
  void TapAnywhere() { driver_.Tap(AnyPoint()); }
  void TapTwice();
  void Hold() { driver_.Hold(ChooseTarget(), 1.2); }
  void Drag();
  void Idle() { driver_.Tick(1 + chance_.Next(60)); }
  void PressBack() { driver_.Back(); }
  void JumpClock();
  void Restart();
  void UpsetServices();
  void ChangeFortune();

  void Play();
  void SwipeAnyCell();
  void TapOpponent();
  void TapAbility();
  void FillMana();

  Driver& driver_;
  Referee referee_;
  Random chance_;
  std::int64_t ticks_ = 0;
  // Keyed by place and node name, so a button that appears in two places has a count for each, and
  // nodes of one name in one place share a count.
  std::map<std::string, int> timesTried_;
  std::set<std::string> reached_;
  std::map<std::string, int> deeds_;
  std::string place_;
  // Keeps its last value while a window covers the battle, which is how TakeNote knows the state
  // from before the exit window.
  bool inMidMove_ = false;
};

// Restarts are rare so that it gets deep into the game between them, and in a battle it mostly plays.
std::span<const Monkey::Habit> Monkey::Habits() const {
  // The shares of each list add up to exactly 1000, the range of the draw in Act. To raise one,
  // lower another, or some draws will pick nothing or the last habits will never get their turn.
  static constexpr Habit IN_MENUS[] = {
      {560, &Monkey::TapSomething}, {80, &Monkey::TapAnywhere},  {30, &Monkey::TapTwice},     {15, &Monkey::Hold},
      {110, &Monkey::Drag},         {174, &Monkey::Idle},        {8, &Monkey::ChangeFortune}, {6, &Monkey::PressBack},
      {12, &Monkey::JumpClock},     {3, &Monkey::UpsetServices}, {2, &Monkey::Restart}};
  static constexpr Habit IN_BATTLE[] = {
      {765, &Monkey::Play},        {15, &Monkey::TapOpponent}, {20, &Monkey::FillMana},     {80, &Monkey::TapAbility},
      {50, &Monkey::SwipeAnyCell}, {30, &Monkey::TapAnywhere}, {12, &Monkey::TapSomething}, {3, &Monkey::TapTwice},
      {4, &Monkey::Hold},          {13, &Monkey::Drag},        {5, &Monkey::PressBack},     {2, &Monkey::JumpClock},
      {1, &Monkey::Restart}};
  return UncoveredBattle() ? std::span<const Habit>(IN_BATTLE) : IN_MENUS;
}

// The links are filled in on every act, not once, because the services are reached through the
// application, which a restart replaces.
void Monkey::Act() {
  const std::int64_t before = driver_.stage().tick();
  // Links bring more buttons and windows with them.
  if (driver_.options.seed % 2 == 0) FillInLinks(driver_.localServices().deployment);
  int draw = chance_.Next(1000);
  for (const Habit& habit : Habits()) {
    // Takes the habit whose share brings the draw below zero. In menus a draw of 600 leaves 40
    // after the first 560, then falls to -40 with the next 80, so it is TapAnywhere.
    if ((draw -= habit.share) >= 0) continue;
    (this->*habit.act)();
    break;
  }
  // Counts at least one, so that acts without a tick, or a tick count set back by a restart, still
  // bring the run nearer to its end.
  ticks_ += std::max<std::int64_t>(1, driver_.stage().tick() - before);
  if (driver_.device.quitRequested) referee_.Restart();
  referee_.Check();
  TakeNote();
}

void Monkey::TakeNote() {
  // Left alone when the battle is covered or gone, so the value from the last uncovered moment
  // survives.
  if (const BattleFlow* flow = UncoveredBattle()) inMidMove_ = !flow->AwaitsMove() && !flow->Result();
  const std::string place = CurrentPlace();
  const std::string previous = std::exchange(place_, place);
  // Only a change of place is noted, so a result window that stays open over several acts counts
  // as one win or loss.
  if (place == previous) return;
  // "Game/Result_OK" marks both Game and Result_OK as reached.
  for (const std::string_view screen : Split(place, '/')) reached_.emplace(screen);
  if (place == "Game/Result_OK") ++deeds_["won"];
  if (place == "Game/Result_NOK") ++deeds_["lost"];
  if (previous == "Game/Exit" && !mcm->IsActive(ScreenId::Game) && inMidMove_) ++deeds_["left in mid-move"];
}

void Monkey::Report(std::ostream& out) const {
  std::vector<std::string> deeds;
  for (const auto& [deed, times] : deeds_) deeds.push_back(fmt::format("{} {}", deed, times));
  std::set<std::string> missed;
  for (const ScreenEntry& screen : AllScreens()) {
    // Screens with an empty layout are not listed as missed.
    if (!LayoutOf(screen).empty() && !reached_.contains(NameOf(screen.id))) missed.insert(NameOf(screen.id));
  }
  out << fmt::format("did: {}\nmissed: {}\nreached: {}\n", fmt::join(deeds, ", "), fmt::join(missed, " "),
                     fmt::join(reached_, " "));
}

Vec2 Monkey::AnyPoint() {
  const Rect& seen = driver_.stage().visible();
  const int x = chance_.Next(static_cast<int>(seen.Size().x));
  const int y = chance_.Next(static_cast<int>(seen.Size().y));
  return seen.min + Vec2{x, y};
}

Vec2 Monkey::AnyCell() {
  const std::vector<Coords> window = FlowOnScreen().GetGame().plane->Window();
  return SceneOnScreen().Board().CentreOf(chance_.Pick(window));
}

// The buttons and colliders in view, on the topmost sheet that has any.
std::vector<Monkey::Target> Monkey::Targets() {
  std::vector<Target> targets;
  int topSheet = 0;
  driver_.stage().root().Walk([&](Node& node, const Placement& placement) {
    if ((!node.blocks && !node.collider) || placement.depth.sheet < topSheet) return;
    // A higher sheet throws away what was found below it: nodes on sheets 0, 2, 1, 2 leave just
    // the two on sheet 2.
    if (placement.depth.sheet > std::exchange(topSheet, placement.depth.sheet)) targets.clear();
    const Vec2 centre = placement.world(node.collider.value_or(node.Box()).Centre());
    if (placement.clip.Contains(centre)) targets.push_back({centre, node.name});
  });
  return targets;
}

// It is curious: of a few targets it takes the one that it has tried least in this place.
Vec2 Monkey::ChooseTarget() {
  std::vector<Target> targets = Targets();
  // Sharing paints the whole screen, which takes as long as thousands of ticks.
  if (timesTried_[place_ + " btn_share"] > 0)
    std::erase_if(targets, [](const Target& t) { return t.name == "btn_share"; });
  if (targets.empty()) return AnyPoint();
  const auto tries = [&](const Target* target) -> int& { return timesTried_[place_ + " " + target->name]; };
  const Target* chosen = &chance_.Pick(targets);
  // Looks at up to three more picks. A target never tried counts zero, and on a tie the earlier
  // pick stays.
  for (int looks = chance_.Next(4); looks > 0; --looks) {
    const Target* other = &chance_.Pick(targets);
    if (tries(other) < tries(chosen)) chosen = other;
  }
  // Counts choices, not taps, so TapTwice adds one.
  ++tries(chosen);
  return chosen->point;
}

void Monkey::TapTwice() {
  const Vec2 point = ChooseTarget();
  driver_.Tap(point);
  driver_.Tap(point);
}

void Monkey::Drag() {
  const Vec2 from = ChooseTarget();
  const Vec2 to = chance_.Next(2) == 0 ? ChooseTarget() : AnyPoint();
  driver_.Swipe(from, to, 1 + chance_.Next(20));
}

void Monkey::JumpClock() {
  static constexpr std::array MINUTES{-90, 7, 25, 120, 300, 24 * 60, 9 * 24 * 60};
  driver_.JumpClock(Minutes{chance_.Pick(MINUTES)});
  // Lets the game run once at the new time before the referee checks it.
  driver_.Tick();
}

void Monkey::Restart() {
  // Holds off while a dead end is suspected, since a restart would leave the very state in
  // question.
  if (referee_.SuspectsDeadEnd()) return;
  // Asked before the restart, while the answer still concerns the run that is about to end.
  if (GameControl::SavesFailing()) ++deeds_["restarted with progress unsaved"];
  referee_.Restart();
  ++deeds_["restarted"];
}

void Monkey::UpsetServices() {
  // The default Conduct is listed twice, so each service has two chances in five of getting it,
  // and an earlier upset does not last for good.
  static constexpr std::array<Conduct, 5> CONDUCTS{{{}, {}, {.delay = 3}, {.fails = true}, {.silent = true}}};
  LocalServices& local = driver_.localServices();
  for (Conduct* conduct : {&local.games.signIn, &local.games.open, &local.games.read, &local.games.commit,
                           &local.videos.load, &local.updates.download}) {
    *conduct = chance_.Pick(CONDUCTS);
  }
  if (chance_.Next(4) == 0) local.updates.Announce(1'000'000);
}

// What would otherwise take it hours to come by, or to run out of.
void Monkey::ChangeFortune() {
  Player& player = *GameControl::player;
  switch (chance_.Next(4)) {
    case 0:
      while (player.CheckEnergy() > 0) player.UseEnergy();
      break;
    case 1:
      player.matchesAny += 200;
      player.AddButterflyCoins(1000);
      break;
    case 2:
      if (const auto& open = GameControl::challengesLog->activeChallenges; !open.empty())
        chance_.Pick(open)->completed = true;
      break;
    default: player.AddGems(20);
  }
}

// Gives the battle what it waits for, with a finger.
void Monkey::Play() {
  BattleFlow& flow = FlowOnScreen();
  if (flow.AwaitsMove()) {
    // The board is checked only when a move is awaited, and before the swipe sets it in motion.
    CheckBattleAtRest(flow);
    const auto [from, to] = flow.GetGame().m3ai.ChooseMove().value().move;
    driver_.Swipe(SceneOnScreen().Board().CentreOf(from), SceneOnScreen().Board().CentreOf(to), 3);
    ++deeds_["swapped"];
  } else if (flow.GetAbilities().AwaitsTap()) {
    // An ability that is selecting an adversary needs a tap on a figure; for the others a cell of
    // the board will do.
    if (flow.GetAbilities().InUse()->state == AbilityState::SelectAdversary) return TapOpponent();
    driver_.Tap(AnyCell());
  } else if (flow.AwaitsAcknowledgement()) {
    driver_.Tap(AnyCell());
  } else {
    Idle();
  }
}

void Monkey::SwipeAnyCell() {
  static constexpr std::array<Vec2, 4> STEPS{{{120, 0}, {-120, 0}, {0, 120}, {0, -120}}};
  // The step is taken without regard to the board, so a swipe from a cell at its edge may end
  // outside.
  const Vec2 from = AnyCell();
  driver_.Swipe(from, from + chance_.Pick(STEPS), 3);
}

void Monkey::TapOpponent() {
  const Node* figure = driver_.Find(fmt::format("opponent_{}", chance_.Next(Team::MAX_PLAYING)));
  // The number drawn may have no figure on show, and then the tap lands anywhere. Tapping by point
  // also avoids the exceptions that a tap by path throws.
  driver_.Tap(figure ? Driver::CentreOf(*figure) : AnyPoint());
}

void Monkey::TapAbility() {
  std::vector<Target> buttons = Targets();
  std::erase_if(buttons, [](const Target& target) { return target.name != "btn_ability"; });
  if (buttons.empty()) return;
  driver_.Tap(chance_.Pick(buttons).point);
  // Looked up again after the tap, which may have opened a window. The deed counts only if an
  // ability is now in use.
  if (const BattleFlow* flow = UncoveredBattle(); flow && flow->GetAbilities().InUse()) ++deeds_["began an ability"];
}

void Monkey::FillMana() {
  if (!FlowOnScreen().AwaitsMove()) return;
  FlowOnScreen().GetGame().AddMana(Game::MAX_MANA);
  // The mana goes straight into the game, without a move, so the view is asked separately to reset
  // its abilities.
  FlowOnScreen().GetView().ResetAbilities();
}

}  // namespace

void RunMonkey(Driver& driver, std::int64_t ticks, std::ostream& out) {
  Monkey monkey(driver);
  try {
    while (monkey.ticks() < ticks) monkey.Act();
  } catch (const std::exception& error) {
    // An exception inside an act leaves both values as they were before it, so they tell where
    // that act began. When the referee objects, the act's ticks are already counted but the place
    // is still the earlier one.
    throw std::runtime_error(fmt::format("after {} ticks, at {}: {}", monkey.ticks(), monkey.place(), error.what()));
  }
  monkey.Report(out);
}

}  // namespace fern
