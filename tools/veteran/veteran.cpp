/*
 * Turns a newly loaded player into an advanced one by changing the global game objects in memory,
 * and saves them at the end. Creatures are collected first, then trained as a whole, and only then
 * are single ones given their special state, because the general training would overwrite it.
 * Levels, job results and item weights come from simple arithmetic on a position in a list.
 */
#include "veteran/veteran.h"

#include "battle/game.h"
#include "battle/team.h"
#include "catalogue/creatures/pack_factory.h"
#include "catalogue/creatures/set_factory.h"
#include "core/lists.h"
#include "meta/challenges.h"
#include "meta/den.h"
#include "meta/game_control.h"
#include "meta/inventory.h"
#include "meta/jobs_log.h"
#include "meta/missions.h"
#include "meta/player.h"
#include "meta/settings.h"
#include "meta/team_changes.h"
#include "meta/wardrobe.h"

namespace fern {
namespace {

using namespace GameControl;

constexpr Days TIME_PLAYED{40};

void OpenPacks() {
  using enum PackId;
  PackFactory::Open(p_new_game);
  // The three named cards are added outright and not left to the packs, because later steps look
  // them up and use the result unchecked.
  den->AddCreature(VETERAN_READY_CARD, {}, PositionId::left, false);
  den->AddCreature(VETERAN_RESTING_CARD);
  den->AddCreature(VETERAN_FIVE_STAR_CARD);
  for (int round = 0; round < 3; ++round) {
    for (const PackId pack : {p_base, p_forest, p_arid, p_jungle, p_swamp, p_cold}) PackFactory::Open(pack);
  }
  // Leaves none of the cards from these packs queued to be shown to the player.
  inventory->cardsToShow.clear();
}

void CollectEveryCreature() {
  for (const CardSet& set : SetFactory::Sets()) {
    for (const CardSet::Slot& slot : set.slots) {
      for (const CardId card : slot.creatures) den->AddCreature(card);
    }
  }
}

// Sets the level first, then adds a third of that level's width, so a level 300 xp wide leaves the
// creature 100 into it. played is the number of battles that would earn this xp by wins alone.
void Train(CreatureCI& creature, int level, int stars) {
  creature.SetLevel(level);
  creature.xp += CreatureCI::XpWidth(level) / 3;
  creature.played = creature.xp / CreatureCI::XP_PER_WIN;
  creature.SetCategory(stars);
  creature.WakeUp();
}

// The longer a creature has been in the den, the more it has grown.
void TrainCreatures() {
  const int count = Count(den->creatures);
  // Growth and age fall with the position in the den. With 48 creatures, the first gets level 25,
  // two stars and an age of 40 days; number 24 gets level 13, one star and 20 days; the last gets
  // level 1 and no star. An empty den skips the loop, so nothing is divided by zero.
  for (int i = 0; i < count; ++i) {
    CreatureCI& creature = *den->creatures[i];
    const int level = 1 + 24 * (count - i) / count;
    Train(creature, level, level / 10);
    // As the game makes one: its rest, never begun, ended when it was born.
    creature.born = creature.endKO = Now() - TIME_PLAYED * (count - i) / count;
  }
  // Both special cards are set after the loop, which would otherwise replace this level and end
  // the rest.
  Train(*den->FindCreature(VETERAN_FIVE_STAR_CARD), 52, CreatureCI::MAX_STARS);
  den->FindCreature(VETERAN_RESTING_CARD)->endKO = Now() + Minutes{135};
}

// Index 0 is used throughout because the creature is put back to no stars, so these are the needs
// of its first star. Copies and materials go a little over the need, while the tokens match it
// exactly.
void ReadyForRankUp(CreatureCI& creature) {
  Train(creature, 14, 0);
  creature.times = creature.progressCopiesNeeded[0] + 2;
  for (const InventoryMaterial& need : creature.progressIRequisites[0]) {
    InventoryManager::Add(need.itemId, need.weight + 15, need.category);
  }
  InventoryManager::Add({{creature.family, SetFactory::GetRarity(creature.cardId)}, creature.progressSpeciesTokens[0]});
}

// Unlocks the mission and wins its first jobsWon jobs, opening the next one after each win. Find
// is used unchecked, so unlocking must already have opened the first job, and jobsWon must not
// exceed the number of jobs.
void Walk(MissionId mission, int jobsWon) {
  MissionFactory::UnlockMission(mission);
  const std::vector<JobId> jobs = MissionFactory::GetMission(mission).jobsIds;
  for (int i = 0; i < jobsWon; ++i) {
    JobInfo& info = *jobsLog->Find(jobs[i]);
    // The level cycles through the maximum, one below and two below. Only each third job, from the
    // first on, is at the maximum and gets a score: job 3 gets 180 + 21 = 201.
    info.maxUnlockedLevel = Game::MAX_JOB_LEVEL - i % 3;
    if (info.maxUnlockedLevel == Game::MAX_JOB_LEVEL) info.maxScore = 180 + 7 * i;
    if (i + 1 < Count(jobs)) jobsLog->Open(jobs[i + 1]);
  }
}

void FillInventory() {
  using enum ItemId;
  // Each item weighs 14 less than the one before, so the 18 items run from 260 down to 22. A
  // nineteenth would still get 8, but a twentieth would fall below zero.
  float weight = 260;
  for (const ItemId item : {apple_red, acorn, carrot, potato, branch, plum_red, tomato, leaf_green, hazelnut, pinecone,
                            banana, date, bamboo, waterlily, mushroom_brown, seed_sunflower, blueberry, leaf_holly}) {
    InventoryManager::Add(item, weight, -1);
    weight -= 14;
  }
  InventoryManager::AddBug(butterfly_morpho, 9, -1);
  InventoryManager::AddBug(butterfly_monarch, 4, -1);
  InventoryManager::Add({{CreatureFamily::Felines, 0}, 6});
  InventoryManager::Add({{CreatureFamily::Rodents, 1}, 2});
  InventoryManager::Add({{CreatureFamily::Bears, 2}, 1});
  inventory->AddPacks(PackId::p_base, 2);
  inventory->AddPacks(PackId::p_forest, 1);
}

void FillPlayer() {
  player->SetCoins(12'450);
  player->SetGems(23);
  player->xp = 7'300;
  player->energy = 3;
  player->nextEnergyTime = Now() + Minutes{12};
  // Uses the same span as the age of the oldest creature in TrainCreatures, so the two should
  // change together.
  player->firstLoginTime = Now() - TIME_PLAYED;
  player->lastDailyRewardGivenTime = Now() - Days{1};
  player->timesStarted = 57;
  player->answerRate = 4;
  player->coinsFromButterflies = 340;
  player->nAbilityTapAndHold = 3;
  player->matchesAny = 9'412;
  player->matches4 = 1'208;
  player->matches5 = 263;
  player->matches6 = 41;
  player->matches7 = 6;
  settings->interaction_BuyFirstPack = true;
}

// Initialize comes first, as the matches are credited to the challenges it sets up. The loop then
// completes the first collecting challenge by adding the full amount needed, and returns so that
// just one is finished. The type check is what makes the static_cast valid.
void TakeUpChallenges() {
  ChallengesFactory::Initialize();
  for (int match = 0; match < 3; ++match) Challenges::CreditMatch(4);
  for (const auto& challenge : challengesLog->activeChallenges) {
    if (challenge->type != ChallengeType::CollectAndGive) continue;
    auto& collect = static_cast<ChallengeCollect&>(*challenge);
    InventoryManager::Add(collect.itemIds.front(), static_cast<float>(collect.needed), -1);
    collect.AddItem(collect.needed);
    return;
  }
}

}  // namespace

void BecomeVeteran(VeteranOptions options) {
  OpenPacks();
  if (options.everyCreature) CollectEveryCreature();
  TrainCreatures();
  // Comes after TrainCreatures, which would otherwise give this card a level and stars by its
  // position.
  ReadyForRankUp(*den->FindCreature(VETERAN_READY_CARD));
  TeamChanges::PutInTeam(VETERAN_READY_CARD, Team::LEFT);
  for (const EquipmentId outfit :
       {EquipmentId::s_lynx_3_christmas, EquipmentId::s_lynx_3_lny_fisherman, EquipmentId::s_lynx_3_lny_panda_keeper}) {
    Wardrobe::Give(Den::HERO, outfit);
  }

  Walk(MissionId::forest, 40);
  Walk(MissionId::arid, 40);
  Walk(MissionId::jungle, 40);
  Walk(MissionId::swamp, 17);
  Walk(MissionId::cold, 4);  // Opened early, by the Christmas challenge.
  jobsLog->lastJobId = JobId::Swamp_180;
  activeMissionId = MissionId::swamp;

  FillInventory();
  FillPlayer();
  TakeUpChallenges();
  // Cleared before saving, so that no interaction is still active at the end.
  activeInteractionId = InteractionId::none;

  SaveDen();
  SaveInventory();
  SaveJobsLog();
  SavePlayer();
}

}  // namespace fern
