/*
 * Exercises the copy of a game that travels between devices as bytes. The fixture records a
 * veteran's progress as text and as a copy. Tests then empty the file store to act as a new
 * device, parse the bytes with FromBytes, ask whether the copy conflicts with the live game, and
 * apply it with Take. Parsing and comparing must leave the live game alone; only Take replaces it,
 * and the result must survive a restart.
 */
#include "meta/cloud_copy.h"

#include <nlohmann/json.hpp>

#include "battle/creature.h"
#include "meta/meta_game.h"
#include "meta/rank_up.h"

namespace fern {
namespace {

using Json = nlohmann::ordered_json;

class Cloud : public MetaGame {
 protected:
  Cloud() {
    // The veteran has to exist before the two snapshots are taken, since both describe the live
    // game at that moment.
    BecomeVeteran();
    progress = DescribeProgress();
    bytes = CloudCopy::ToBytes();
  }

  void StartOnANewDevice() {
    // With no files left, the restart begins a fresh game, while progress and bytes stay in the
    // fixture for comparison.
    files.files.clear();
    Restart();
  }

  std::string BytesWith(const char* key, const Json& value) const {
    // Parses a new record on each call, so one altered part never carries over into the next set
    // of bytes.
    Json record = Json::parse(bytes);
    record[key] = value;
    return record.dump();
  }

  std::string progress;
  std::string bytes;
};

TEST_F(Cloud, ACopyRestoresEverythingOnANewDevice) {
  StartOnANewDevice();
  const CloudCopy copy = CloudCopy::FromBytes(bytes).value();
  EXPECT_TRUE(copy.Conflicts());
  EXPECT_EQ(copy.Summary().coins, 12'450);
  int redraws = 0;
  // The subscription lasts as long as this handle, so it is kept in a variable until the redraw
  // has been counted.
  const auto topBar = GameControl::GemsChange.Subscribe([&] { ++redraws; });

  copy.Take();

  EXPECT_EQ(DescribeProgress(), progress);
  EXPECT_EQ(GameControl::team->creatures[Team::LEFT], den->FindCreature(VETERAN_READY_CARD));
  EXPECT_EQ(GameControl::activeInteractionId, InteractionId::none) << "the welcome would overwrite the team";
  EXPECT_EQ(redraws, 1);
  Restart();
  EXPECT_EQ(DescribeProgress(), progress);
}

TEST_F(Cloud, ACopyFromADeviceWhoseClockRunsAheadWaitsNoLongerHere) {
  const Instant there = clock.Now();
  // The clock goes back before the new game starts, so the times in the copy lie up to a day
  // further ahead than they should when Take reads them.
  clock.Set(there - Days{1});
  StartOnANewDevice();
  CloudCopy::FromBytes(bytes).value().Take();
  const Instant here = clock.Now();
  EXPECT_EQ(den->FindCreature(VETERAN_RESTING_CARD)->endKO - here, CreatureCI::KO_REST);
  EXPECT_LE(player->nextEnergyTime - here, Minutes{Player::NEXT_ENERGY_MINUTES});
  EXPECT_LE(player->lastDailyRewardGivenTime, here);
  clock.Advance(Hours{1});
  Restart();
  EXPECT_EQ(den->FindCreature(VETERAN_RESTING_CARD)->endKO - here, CreatureCI::KO_REST) << "and it was saved so";
}

TEST_F(Cloud, ComparingTouchesNothingLive) {
  const auto before = files.files;
  EXPECT_FALSE(CloudCopy::FromBytes(bytes).value().Conflicts());
  EXPECT_EQ(DescribeProgress(), progress);
  EXPECT_EQ(den->equipment.at(Den::HERO).size(), 4u);
  EXPECT_EQ(files.files, before);
}

TEST_F(Cloud, OnlyThePurseAndThreeRaritiesMakeAConflict) {
  StartOnANewDevice();
  // This copy comes from the fresh game and not from the veteran, so before a change both sides
  // are equal and a conflict can only stem from that change.
  const CloudCopy copy = CloudCopy::FromBytes(CloudCopy::ToBytes()).value();
  const std::vector<std::pair<std::function<void()>, bool>> changes = {
      {[] { player->SetCoins(1); }, true},
      {[] { player->SetGems(1); }, true},
      {[] { den->AddCreature(CardId::n_cat_1); }, true},
      {[] { den->AddCreature(CardId::n_fox_1); }, true},
      {[] { den->AddCreature(CardId::n_wolf_1); }, true},
      {[] { den->AddCreature(CardId::n_reindeer_christmas_1); }, false},
      {[] { jobsLog->Open(JobId::Forest_20); }, false},
  };
  for (const auto& [change, conflicts] : changes) {
    // Starting anew for each row keeps changes from adding up; otherwise the first conflict would
    // colour the rows after it.
    StartOnANewDevice();
    change();
    EXPECT_EQ(copy.Conflicts(), conflicts) << DescribeProgress();
  }
}

TEST_F(Cloud, ACopyWithAnyDamagedPartOrNoPlayerIsRefused) {
  const int gems = player->GetGems();
  // The debt exists just long enough to be written into a record. The gems are then put back, so
  // the final comparison sees the original progress.
  player->SetGems(-1);
  const std::string gemsInDebt = BytesWith("playerJson", GameControl::GetPlayerJson());
  player->SetGems(gems);
  for (const std::string& damaged :
       {std::string("[]"), bytes.substr(0, bytes.size() - 1), BytesWith("playerJson", ""), BytesWith("playerJson", 3),
        BytesWith("denJson", "x"), BytesWith("inventoryJson", "x"), BytesWith("jobsLogJson", "x"), gemsInDebt}) {
    EXPECT_FALSE(CloudCopy::FromBytes(damaged)) << damaged.substr(0, 40);
  }
  EXPECT_EQ(DescribeProgress(), progress);
}

TEST_F(Cloud, APartThatIsNotCarriedStaysTheLocalOne) {
  StartOnANewDevice();
  InventoryManager::Add(ItemId::olive, 3, -1);
  CloudCopy::FromBytes(BytesWith("inventoryJson", "")).value().Take();
  EXPECT_THAT(inventory->items, ElementsAre(InventoryMaterial{ItemId::olive, 3}));
  EXPECT_EQ(player->GetCoins(), 12'450);
}

TEST_F(Cloud, NothingIsPaidForADiscardedCreature) {
  // Take fills the den with other objects. This pointer still holds the old creature, whose card
  // is also in the new den, so a rank-up must tell the object itself from its card.
  const CreaturePtr discarded = den->FindCreature(VETERAN_READY_CARD);
  CloudCopy::FromBytes(bytes).value().Take();
  EXPECT_FALSE(RankUp::AddStar(*discarded));
  EXPECT_FALSE(RankUp::InstantAdvance(*discarded));
  EXPECT_EQ(DescribeProgress(), progress);
}

}  // namespace
}  // namespace fern
