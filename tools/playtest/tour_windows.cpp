/*
 * Registers the stops for the windows around a battle: briefing, ability help, opponent, figure
 * states and results. Most callbacks open a briefing or battle through a short cut, then write
 * straight into the live game objects to get a state that play would reach slowly. Those writes
 * come after the object exists and before the step that shows it.
 */
#include "abilities/ability.h"
#include "battle/match3_sim.h"
#include "meta/den.h"
#include "meta/job_precondition.h"
#include "meta/jobs_log.h"
#include "meta/player.h"
#include "playtest/short_cuts.h"
#include "playtest/tour.h"
#include "screens/battle/opponent_renderer.h"
#include "screens/battle/unlocked_renderer.h"
#include "shell/dialogs/ability_help.h"

namespace fern {
namespace {

void AddBriefingStops(Tour& tour) {
  tour.AddFresh("briefing_first", [](Driver& game) {
    game.Tick();
    mcm->CloseModal();
    ShowBriefing(game, JobId::Forest_10);
  });
  tour.Add("briefing_fight", [](Driver& game) { ShowBriefing(game, JobId::Swamp_60, 1); });
  tour.Add("briefing_record", [](Driver& game) {
    // The record is written to the log before the briefing opens, so that the briefing can pick it
    // up. Find's result is used unchecked, so this job must be in the log.
    GameControl::jobsLog->Find(JobId::Forest_370)->maxScore = 12480;
    ShowBriefing(game, JobId::Forest_370, 2);
    game.Tap("btn_team_auto");
  });
  tour.Add("briefing_requirements", [](Driver& game) {
    using enum ConditionId;
    // Shows the briefing first because the conditions are written into activeJob, which must exist
    // by then. The screen is then set active again so that it is built with the new conditions.
    ShowBriefing(game, JobId::Jungle_140);
    GameControl::activeJob->preconditions = {
        std::make_shared<JobPreconditionRegion>(Equals, RegionId::pole, MoreThan, 0),
        std::make_shared<JobPreconditionCreature>(Equals, Den::HERO),
        std::make_shared<JobPreconditionSpecies>(Equals, CreatureFamily::Canids, MoreThan, 0)};
    mcm->SetActive(ScreenId::Objectives);
  });
}

// Registers one stop for each call, named "ability_help_" plus the given name. typeId is captured
// by copy, since the parameter is gone by the time a stored callback runs. The ability only
// borrows the hero through a raw pointer, so the den must go on holding it.
void AddAbilityHelpStop(Tour& tour, const std::string& name, AbilityTypeId typeId) {
  tour.Add("ability_help_" + name, [typeId](Driver&) {
    Ability ability(typeId, 0);
    ability.creature = GameControl::den->FindCreature(Den::HERO).get();
    mcm->ShowAbilityHelp()->Get<AbilityHelp>()->Init(ability);
  });
}

void AddResultStops(Tour& tour) {
  tour.Add("won_daily", [](Driver& game) {
    // Clears the time of the last reward, where won_plain and won_rich call SpendDailyReward
    // instead, so that this win comes with the daily reward still open.
    GameControl::player->lastDailyRewardGivenTime = {};
    OpenBattle(game, JobId::Forest_20);
    ConcludeBattle(game, true);
  });
  tour.Add("won_plain", [](Driver& game) {
    SpendDailyReward();
    services->games.Authenticate([](bool) {});
    game.Wait(1);
    OpenBattle(game, JobId::Cold_50);
    GameControl::game->backpack.Put(ItemId::acorn, 12);
    ConcludeBattle(game, true);
  });
  tour.Add("won_rich", [](Driver& game) {
    SpendDailyReward();
    OpenBattle(game, JobId::Forest_370, 2);
    // The battle exists only after OpenBattle, and ConcludeBattle works from what it holds, so the
    // backpack, score and hero are all changed between the two.
    Game& battle = *GameControl::game;
    battle.backpack.Put(Token{.family = CreatureFamily::Canids, .rarity = 1});
    for (const ItemId id : battle.plane->itemIds) battle.backpack.Put(id, 24);
    for (const ItemId id : battle.plane->materialItemIds) battle.backpack.Put(id, 7);
    battle.job->record = true;
    battle.job->score = 12480;
    CreatureCI& hero = *battle.team.creatures[Team::CENTER];
    // Leaves the hero one point short of the next level, so the smallest gain lifts it. If that
    // level needed 500, say, the hero would stand at 499.
    hero.xp = CreatureCI::NeededXpForLevel(hero.GetLevel() + 1) - 1;
    ConcludeBattle(game, true);
    game.Wait(0.4);
  });
  tour.Add("lost", [](Driver& game) {
    OpenBattle(game, JobId::Forest_50, 1);
    GameControl::game->job->roundsLeft = 0;
    GameControl::game->job->coins = 14;
    ConcludeBattle(game, false);
  });
  tour.Add("unlocked", [](Driver&) { mcm->ShowModal<UnlockedRenderer>(ScreenId::Unlocks)->Init(MissionId::jungle); });
}

}  // namespace

void AddWindowStops(Tour& tour) {
  AddBriefingStops(tour);
  AddAbilityHelpStop(tour, "costs", AbilityTypeId::decrease_mp);
  AddAbilityHelpStop(tour, "passive", AbilityTypeId::shield);
  AddAbilityHelpStop(tour, "boost", AbilityTypeId::boost_horned);
  AddAbilityHelpStop(tour, "cost_only", AbilityTypeId::pick);
  AddAbilityHelpStop(tour, "plain", AbilityTypeId::put_special_item);
  // Ends before btn_ok is tapped; the opponent and figure_states stops tap it to get past this
  // point.
  tour.Add("who_starts", [](Driver& game) { OpenBattle(game, JobId::Forest_400, 1); });
  tour.Add("opponent", [](Driver& game) {
    OpenBattle(game, JobId::Forest_400, 2);
    game.Tap("btn_ok");
    mcm->ShowModal<OpponentRenderer>(ScreenId::Opponent)->Init(GameControl::game->opponents->creatures[Team::LEFT]);
  });
  tour.Add("figure_states", [](Driver& game) {
    OpenBattle(game, JobId::Forest_400);
    game.Tap("btn_ok");
    auto* figure = game.Find("creature_0")->Get<CreatureRenderer>();
    // Writing the states does not redraw the figure, hence the call to UpdateStates right after.
    figure->ci->states = {CreatureState::Poisoned, CreatureState::Paralyzed};
    figure->UpdateStates();
    GameControl::game->ChangeMP({Game::PLAYER1, Team::LEFT}, -120, AttributeChangeReasonId::poison);
  });
  AddResultStops(tour);
}

}  // namespace fern
