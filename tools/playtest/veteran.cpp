/*
 * Loads a game, overwrites the player, jobs log, den and inventory in memory, and saves each of
 * them. One random generator, seeded from the surroundings, is handed from step to step, so
 * adding, dropping or moving a draw changes everything drawn after it. The den must be filled
 * before the inventory, which is stocked according to the creatures in it.
 */
#include "playtest/veteran.h"

#include "battle/creature.h"
#include "catalogue/creatures/set_factory.h"
#include "core/lists.h"
#include "meta/den.h"
#include "meta/inventory.h"
#include "meta/jobs_log.h"
#include "meta/missions.h"
#include "meta/player.h"
#include "meta/settings.h"

namespace fern {
namespace {

using namespace GameControl;

// Counts the jobs won; FillJobsLog also opens the one after them.
constexpr std::pair<MissionId, int> JOBS_WON[] = {{MissionId::forest, 40},
                                                  {MissionId::cold, 26},
                                                  {MissionId::swamp, 18},
                                                  {MissionId::arid, 9},
                                                  {MissionId::jungle, 4}};
constexpr RegionId COLLECTED_REGIONS[] = {RegionId::forest, RegionId::cold, RegionId::swamp, RegionId::arid,
                                          RegionId::jungle};

void FillPlayer() {
  player->xp = 5200;
  player->SetCoins(12450);
  player->SetGems(86);
  player->energy = 4;
  player->nextEnergyTime = Now() + Minutes{12};
  player->firstLoginTime = Now() - Days{40};
  player->timesStarted = 57;
  player->answerRate = 4;
  player->answerRateTime = Now() - Days{20};
  player->coinsFromButterflies = 340;
  player->matchesAny = 8421;
  player->matches4 = 1260;
  player->matches5 = 318;
  player->matches6 = 47;
  player->matches7 = 9;
  player->nAbilityTapAndHold = 6;
  settings->interaction_BuyFirstPack = true;
}

// For each mission, opens the won jobs with random results and then the next job without any. For
// jungle, with 4 won, i runs from 0 to 4: jobs 0 to 3 get results and job 4 is only opened. A
// mission with no more jobs than the count has all of them won.
void FillJobsLog(Random& chance) {
  for (const auto& [missionId, won] : JOBS_WON) {
    AddOnce(jobsLog->activeMissions, missionId);
    const std::vector<JobId> jobs = MissionFactory::GetMission(missionId).jobsIds;
    for (int i = 0; i <= won && i < std::ssize(jobs); ++i) {
      jobsLog->Open(jobs[i]);
      if (i == won) break;
      JobInfo& info = *jobsLog->Find(jobs[i]);
      info.maxUnlockedLevel = chance.Next(JobInfo::TOP_LEVEL + 1);
      // Only a job at the top level gets a score, a multiple of ten from 2000 up; a draw of 37
      // gives 2370.
      if (info.maxUnlockedLevel == JobInfo::TOP_LEVEL) info.maxScore = 2000 + 10 * chance.Next(600);
    }
  }
}

void FillDen(Random& chance) {
  for (const RegionId region : COLLECTED_REGIONS) {
    // The result is dereferenced at once, so each collected region must have its set among Sets().
    const CardSet& set = *std::ranges::find(SetFactory::Sets(), SetFactory::SetOfRegion(region), &CardSet::id);
    for (const CardSet::Slot& slot : set.slots) {
      for (const CardId card : slot.creatures) {
        if (chance.Next(5) > 0) den->AddCreature(card, {}, PositionId::unknown, false);
      }
    }
  }
  for (const CreaturePtr& creature : den->creatures) {
    creature->times = 1 + chance.Next(9);
    creature->SetCategory(chance.Next(CreatureCI::MAX_STARS + 1));
    creature->xp = chance.Next(CreatureCI::NeededXpForLevel(18));
    // Wins follow from the xp, and played adds to the wins, so a creature never has more wins than
    // battles.
    creature->wins = creature->xp / CreatureCI::XP_PER_WIN;
    creature->played = creature->wins + chance.Next(12);
    creature->WakeUp();
  }
  // The automatic team is chosen with a job active; the job is dropped afterwards so that none is
  // left running.
  SetActiveJob(JobId::Forest_10);
  den->SelectAutoTeam();
  activeJob.reset();
}

// Some of what the creatures need to rank up: enough for a few of them.
void FillInventory(Random& chance) {
  for (const CreaturePtr& creature : den->creatures) {
    // The draw stands first so that it is made for each creature, even one with all its stars.
    // Such a creature is skipped because the requirements are looked up by its present category,
    // and it has no next step.
    if (chance.Next(4) > 0 || creature->category == CreatureCI::MAX_STARS) continue;
    for (const InventoryMaterial& needed : creature->progressIRequisites[creature->category]) {
      InventoryManager::Add(needed.itemId, needed.weight, needed.category);
    }
    InventoryToken token;
    token.type = TokenType::family;
    token.family = creature->family;
    token.rarity = SetFactory::GetRarity(creature->cardId);
    token.number = 1 + chance.Next(6);
    InventoryManager::Add(token);
  }
}

}  // namespace

// Start and LoadGame come first, as the fill steps write into the objects that loading provides.
void WriteVeteran(const Surroundings& surroundings) {
  Start(surroundings);
  LoadGame();
  Random chance(surroundings.seed);
  FillPlayer();
  FillJobsLog(chance);
  FillDen(chance);
  FillInventory(chance);
  SavePlayer();
  SaveJobsLog();
  SaveDen();
  SaveInventory();
}

}  // namespace fern
