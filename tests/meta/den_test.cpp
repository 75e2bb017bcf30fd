/*
 * Checks who may stand in the team, how creatures gain stars and what the hero wears. The Teams
 * tests fill the den through Own, change the team and read it back with LineUp, which also reloads
 * it from the save. The slots run left, centre, right, left backup, right backup, and the hero
 * holds the centre. The RankUps tests start from a veteran with a creature ready for its next star
 * and look at what each step uses up. Most results are read again after a restart.
 */
#include "battle/job.h"
#include "catalogue/creatures/set_factory.h"
#include "meta/job_precondition.h"
#include "meta/meta_game.h"
#include "meta/rank_up.h"
#include "meta/team_changes.h"
#include "meta/wardrobe.h"

namespace fern {
namespace {

using enum CardId;
using TeamChanges::Move;
using TeamChanges::MoveInTeam;
using TeamChanges::PutInTeam;

class Teams : public MetaGame {
 protected:
  // The creature is looked up again after adding, so the level goes to the den's own object. The
  // returned reference is to that object too.
  static CreatureCI& Own(CardId card, PositionId side, int level = 1) {
    den->AddCreature(card, {}, side, false);
    den->FindCreature(card)->SetLevel(level);
    return *den->FindCreature(card);
  }

  // The team in use, which has to be the saved one too.
  std::vector<CardId> LineUp() {
    // Goes through GameControl::team on each call, so the same lambda can read the team both
    // before and after it is loaded again. An empty slot is reported as none.
    const auto cards = [] {
      std::vector<CardId> inUse;
      for (const CreaturePtr& creature : GameControl::team->creatures)
        inUse.push_back(creature ? creature->cardId : none);
      return inUse;
    };
    // The order matters: the live team is noted first, then the den is loaded and the team taken
    // up again. A change that was not saved shows up as a difference between the two.
    std::vector<CardId> inUse = cards();
    GameControl::LoadCreatures();
    GameControl::TakeUpTeam();
    EXPECT_EQ(cards(), inUse);
    return inUse;
  }
};

TEST_F(Teams, ACreatureStandsOnlyWhereItsSideAllows) {
  Own(n_cat_1, PositionId::left);
  Own(n_mouse_1, PositionId::right_back);
  // Slots -1 and 5 lie just outside the five slots, 0 to 4. Within them the cat, which has no
  // backup side, may only take slot 0.
  for (const int slot : {-1, 1, 2, 3, 4, 5}) EXPECT_FALSE(PutInTeam(n_cat_1, slot)) << slot;
  // Slots 2 and 4 are left out because a right_back creature may stand in either.
  for (const int slot : {0, 1, 3}) EXPECT_FALSE(PutInTeam(n_mouse_1, slot)) << slot;
  EXPECT_FALSE(PutInTeam(n_wolf_1, Team::LEFT)) << "not owned";

  EXPECT_TRUE(PutInTeam(n_cat_1, Team::LEFT));
  EXPECT_TRUE(PutInTeam(n_mouse_1, Team::RIGHT));
  EXPECT_FALSE(PutInTeam(n_mouse_1, Team::RIGHT_BACKUP)) << "it would stand twice";
  EXPECT_THAT(LineUp(), ElementsAre(n_cat_1, s_lynx_3, n_mouse_1, none, none));
}

TEST_F(Teams, ABackupMovedToTheFrontDisplacesOrChangesPlaces) {
  Own(n_cat_1, PositionId::left);
  Own(n_mouse_1, PositionId::left_back);
  Own(n_sparrow_1, PositionId::left_back);
  PutInTeam(n_mouse_1, Team::LEFT_BACKUP);
  // Nobody stands on the left yet. A move needs somebody to displace or change places with, so a
  // free target is refused.
  EXPECT_EQ(MoveInTeam(Team::LEFT_BACKUP, Team::LEFT), Move::Refused) << "onto a free slot";
  PutInTeam(n_cat_1, Team::LEFT);
  EXPECT_EQ(MoveInTeam(Team::LEFT_BACKUP, Team::CENTER), Move::Refused);
  EXPECT_EQ(MoveInTeam(Team::LEFT, Team::LEFT_BACKUP), Move::Refused);

  // The cat stands only in front, so it cannot take the slot the mouse leaves and drops out of the
  // team.
  EXPECT_EQ(MoveInTeam(Team::LEFT_BACKUP, Team::LEFT), Move::Displaced);
  EXPECT_THAT(LineUp(), ElementsAre(n_mouse_1, s_lynx_3, none, none, none));
  PutInTeam(n_sparrow_1, Team::LEFT_BACKUP);
  // The mouse may stand in the back as well, so this time the two change places and nobody leaves.
  EXPECT_EQ(MoveInTeam(Team::LEFT_BACKUP, Team::LEFT), Move::Exchanged);
  EXPECT_THAT(LineUp(), ElementsAre(n_sparrow_1, s_lynx_3, none, n_mouse_1, none));
}

TEST_F(Teams, CandidatesComeHighestLevelFirst) {
  Own(n_cat_1, PositionId::left, 2);
  Own(n_dog_1, PositionId::right, 2);
  Own(n_fox_1, PositionId::left, 5);
  const auto cards = [](const std::vector<CreaturePtr>& creatures) {
    std::vector<CardId> ids;
    ids.reserve(creatures.size());
    for (const CreaturePtr& creature : creatures) ids.push_back(creature->cardId);
    return ids;
  };
  // The fox leads with level 5. The cat and the dog tie at level 2 and come in the order they were
  // added. The hero is owned too but is not a candidate.
  EXPECT_THAT(cards(TeamChanges::Candidates(RegionId::any)), ElementsAre(n_fox_1, n_cat_1, n_dog_1));
  EXPECT_THAT(cards(TeamChanges::Candidates(RegionId::none)), ElementsAre(n_cat_1, n_dog_1));
  EXPECT_THAT(cards(TeamChanges::Candidates(PositionId::left)), ElementsAre(n_fox_1, n_cat_1));
}

TEST_F(Teams, TheAutomaticTeamSuitsTheJobAndTheMission) {
  Own(n_cat_1, PositionId::left, 30);  // The most MP on the left, and the least force.
  Own(n_fox_1, PositionId::left);
  Own(n_fox_2, PositionId::right);  // At home in the cold.
  Own(n_dog_1, PositionId::right, 3);
  Own(n_mouse_1, PositionId::right_back, 1);
  Own(n_sparrow_1, PositionId::right_back, 2);
  const auto chosenFor = [this](JobId job) {
    GameControl::SetActiveJob(job);
    EXPECT_TRUE(TeamChanges::ChooseAutomatically());
    // Choosing must not leave a temporary MP change behind on a creature that it weighed.
    EXPECT_EQ(den->FindCreature(n_cat_1)->mpDelta, 0);
    return LineUp();
  };
  // The fox on the right beats the dog here although it is level 1 against 3. One more level for
  // the dog turns the choice below, so home ground counts for something but does not outweigh
  // every level.
  EXPECT_THAT(chosenFor(JobId::Forest_10), ElementsAre(n_cat_1, s_lynx_3, n_fox_2, none, n_sparrow_1));
  den->FindCreature(n_dog_1)->SetLevel(4);
  EXPECT_THAT(chosenFor(JobId::Forest_10), ElementsAre(n_cat_1, s_lynx_3, n_dog_1, none, n_sparrow_1));
  // The same den gives another team for this job: the level 30 cat makes way for the fox on the
  // left, and the other fox takes back the right.
  EXPECT_THAT(chosenFor(JobId::Forest_130), ElementsAre(n_fox_1, s_lynx_3, n_fox_2, none, n_sparrow_1));
}

TEST_F(Teams, TheAutomaticTeamHonoursPreconditionsOrChangesNothing) {
  using enum ConditionId;
  Own(n_cat_1, PositionId::left);
  Own(n_dog_1, PositionId::left);
  Own(n_wolf_1, PositionId::left);
  GameControl::SetActiveJob(JobId::Forest_10);
  // A reference into the active job, so each assignment below changes what the next automatic
  // choice has to honour.
  auto& preconditions = GameControl::activeJob->preconditions;

  preconditions = {std::make_shared<JobPreconditionCreature>(Equals, n_fox_1)};
  EXPECT_FALSE(TeamChanges::ChooseAutomatically()) << "not owned";
  // MoreThan 1 asks for two canids. The dog and the wolf would do by number, but both need the
  // left slot, so the den can meet this and the team cannot.
  preconditions = {std::make_shared<JobPreconditionSpecies>(Equals, CreatureFamily::Canids, MoreThan, 1)};
  EXPECT_FALSE(TeamChanges::ChooseAutomatically()) << "owned, but both stand on the left";
  // Only the hero stands, which shows that neither failed attempt left a half-built team behind.
  EXPECT_THAT(LineUp(), ElementsAre(none, s_lynx_3, none, none, none));

  preconditions = {std::make_shared<JobPreconditionCreature>(Equals, n_cat_1)};
  EXPECT_TRUE(TeamChanges::ChooseAutomatically());
  EXPECT_THAT(LineUp(), ElementsAre(n_cat_1, s_lynx_3, none, none, none));
}

TEST_F(Teams, PreconditionsJudgeTheDenAndTheTeam) {
  using enum ConditionId;
  Own(n_dog_1, PositionId::left);
  Own(n_fox_1, PositionId::right);
  PutInTeam(n_dog_1, Team::LEFT);
  // The first half asks whether the den could ever meet the condition, the second whether the
  // present team does.
  const auto judged = [](const JobPrecondition& p) { return std::pair(p.Possible(den->creatures), p.CheckTeam()); };
  constexpr std::pair MET(true, true), POSSIBLE(true, false), HOPELESS(false, false);

  EXPECT_EQ(judged(JobPreconditionCreature(Equals, n_fox_1)), POSSIBLE);
  EXPECT_EQ(judged(JobPreconditionCreature(Different, n_fox_1)), MET);
  EXPECT_EQ(judged(JobPreconditionCreature(Different, n_dog_1)), POSSIBLE);
  // The den holds two canids and the team one. More than 0 is met by both, more than 1 only by the
  // den, and more than 2 by neither, which gives the three results in turn.
  EXPECT_EQ(judged(JobPreconditionSpecies(Equals, CreatureFamily::Canids, MoreThan, 0)), MET);
  EXPECT_EQ(judged(JobPreconditionSpecies(Equals, CreatureFamily::Canids, MoreThan, 1)), POSSIBLE);
  EXPECT_EQ(judged(JobPreconditionSpecies(Equals, CreatureFamily::Canids, MoreThan, 2)), HOPELESS);
  EXPECT_EQ(judged(JobPreconditionSpecies(Different, CreatureFamily::Horses, None, 0)), MET);
  EXPECT_EQ(judged(JobPreconditionRegion(Equals, RegionId::pole, MoreThan, 0)), HOPELESS);
  EXPECT_EQ(judged(JobPreconditionRegion(Equals, RegionId::none, LessThan, 5)), POSSIBLE);
  EXPECT_EQ(judged(JobPreconditionType(Equals, AbilityTypeId::Fight, MoreThan, 0)), HOPELESS);
}

class RankUps : public MetaGame {
 protected:
  RankUps() { BecomeVeteran(); }

  // Looks the creature up on each call, because a restart builds the den anew and a kept reference
  // would still mean the old object.
  static CreatureCI& Fox() { return *den->FindCreature(VETERAN_READY_CARD); }
  static int Tokens() { return InventoryManager::GetTokenCount(Fox().family, SetFactory::GetRarity(Fox().cardId)); }
};

TEST_F(RankUps, AStarUsesUpCopiesCoinsAndMaterialsButNoTokens) {
  const int tokens = Tokens();
  const float pears = RankUp::AmountOwned(ItemId::pear);
  // Drops the calls made while the veteran was set up, so the single upload below belongs to the
  // star.
  online.calls.clear();

  EXPECT_TRUE(RankUp::AddStar(Fox()));

  EXPECT_THAT(online.calls, ElementsAre("upload"));
  Restart();
  EXPECT_EQ(std::pair(Fox().category, Fox().times), std::pair(1, 2));
  EXPECT_EQ(player->GetCoins(), 12'450 - 750);
  EXPECT_EQ(RankUp::AmountOwned(ItemId::pear), pears - 120);
  EXPECT_EQ(Tokens(), tokens);
}

TEST_F(RankUps, AnyMissingNeedStopsIt) {
  const auto saved = files.files;
  // Each entry takes away one need and leaves the others met. Coins and pears end one short, at
  // 749 of 750 and 119 of 120, to test the exact limits.
  const std::vector<std::function<void()>> shortages = {
      [] { Fox().times -= 3; },
      [] { Fox().SetLevel(9); },
      [] { player->SetCoins(749); },
      [] { inventory->tokens.clear(); },
      [] {
        InventoryManager::Use({{ItemId::pear, RankUp::AmountOwned(ItemId::pear) - 119}});
      },
      [] { Fox().SetCategory(5); },
  };
  for (const auto& runShort : shortages) {
    files.files = saved;
    Restart();
    // Shows that nothing else was lacking, so the refusal below can only come from the shortage.
    ASSERT_TRUE(RankUp::CanRankUp(Fox()));
    runShort();
    const std::string before = DescribeProgress();
    EXPECT_FALSE(RankUp::AddStar(Fox()));
    EXPECT_EQ(DescribeProgress(), before);
  }
}

TEST_F(RankUps, ABugIsCountedInAndTakenFromItsOwnStack) {
  Fox().progressIRequisites[0] = {{ItemId::butterfly_morpho, 10}};
  EXPECT_FALSE(RankUp::CanRankUp(Fox()));
  // Three go in and two remain after the star, although the need reads 10, so bugs are not taken
  // one for each unit of the need.
  InventoryManager::AddBug(ItemId::butterfly_morpho, 3, 0);
  EXPECT_TRUE(RankUp::AddStar(Fox()));
  Restart();
  EXPECT_EQ(InventoryManager::GetBugCount(ItemId::butterfly_morpho), 2);
}

TEST_F(RankUps, GemsStandInForEveryOtherNeed) {
  // At level 1 an ordinary star would be refused. Three gems pay for exactly two steps, the third
  // step fails for want of gems, and the coins stay untouched.
  Fox().SetLevel(1);
  player->SetGems(3);
  EXPECT_TRUE(RankUp::InstantAdvance(Fox()));
  EXPECT_TRUE(RankUp::InstantAdvance(Fox()));
  EXPECT_FALSE(RankUp::InstantAdvance(Fox()));
  Restart();
  EXPECT_EQ(std::tuple(Fox().category, player->GetGems(), player->GetCoins()), std::tuple(2, 0, 12'450));

  player->SetGems(99);
  // The gems would suffice here, so the refusal is due to the creature already having its last
  // star.
  EXPECT_FALSE(RankUp::InstantAdvance(*den->FindCreature(VETERAN_FIVE_STAR_CARD)));
}

TEST_F(MetaGame, TheHeroWearsWhatWasLastChosen) {
  using enum EquipmentId;
  Wardrobe::Give(Den::HERO, s_lynx_3_christmas);
  Wardrobe::Give(Den::HERO, s_lynx_3_lny_fisherman);
  Wardrobe::ChangeClothes(Den::HERO);
  Restart();
  EXPECT_THAT(den->equipment[Den::HERO], ElementsAre(s_lynx_3_christmas, s_lynx_3_lny_fisherman, s_lynx_3_basic_1));

  // Putting on something owned moves it to the front and keeps the rest in order. The panda keeper
  // clothes below were never given, so that call changes nothing.
  Wardrobe::PutOn(Den::HERO, s_lynx_3_basic_1);
  Wardrobe::PutOn(Den::HERO, s_lynx_3_lny_panda_keeper);
  Restart();
  EXPECT_THAT(den->equipment[Den::HERO], ElementsAre(s_lynx_3_basic_1, s_lynx_3_christmas, s_lynx_3_lny_fisherman));
}

}  // namespace
}  // namespace fern
