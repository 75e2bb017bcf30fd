/*
 * Packs the player, den, inventory and jobs log into one JSON object for the cloud, and puts such
 * a copy back in place of the live records. FromBytes parses a download in full but keeps only its
 * texts and a summary; Take parses the texts again and swaps the records in. The order in Take
 * matters: the den must be in place before the team is taken up and the welcome dropped, since
 * both read it. The challenges log and the settings are not part of a copy.
 */
#include "meta/cloud_copy.h"

#include "battle/creature.h"
#include "catalogue/creatures/card_factory.h"
#include "catalogue/creatures/set_factory.h"
#include "core/log.h"
#include "meta/den.h"
#include "meta/game_control.h"
#include "meta/inventory.h"
#include "meta/jobs_log.h"
#include "meta/player.h"
#include "meta/saves/json_values.h"
#include "meta/saves/save_data.h"

namespace fern {
namespace {

// ToBytes and FromBytes both walk this table, so a key is written and read alike. A renamed key
// would miss the texts in copies already uploaded.
constexpr std::pair<const char*, std::string KT_GPSavedGame::*> MEMBERS[] = {
    {"playerJson", &KT_GPSavedGame::playerJson},
    {"denJson", &KT_GPSavedGame::denJson},
    {"inventoryJson", &KT_GPSavedGame::inventoryJson},
    {"jobsLogJson", &KT_GPSavedGame::jobsLogJson},
};

template <typename Record, typename SaveData>
std::unique_ptr<Record> ReadIfCarried(const std::string& text) {
  return text.empty() ? nullptr : std::make_unique<Record>(FromSaveText<SaveData>(text));
}

// A copy's records, each null when it is not carried. Throws DamagedRecord.
struct Records {
  explicit Records(const KT_GPSavedGame& record)
      // NOLINTNEXTLINE(*.NewDeleteLeaks): the analyser loses sight of a pointer that initialises a member.
      : player(ReadIfCarried<Player, PlayerSaveData>(record.playerJson)),
        inventory(ReadIfCarried<Inventory, InventorySaveData>(record.inventoryJson)),
        den(ReadIfCarried<Den, DenSaveData>(record.denJson)),
        jobsLog(ReadIfCarried<JobsLog, JobsLogSaveData>(record.jobsLogJson)) {
    RefuseUnless(player != nullptr, "no player");
  }

  std::unique_ptr<Player> player;
  std::unique_ptr<Inventory> inventory;
  std::unique_ptr<Den> den;
  std::unique_ptr<JobsLog> jobsLog;
};

template <typename Record>
void Replace(std::unique_ptr<Record>& live, std::unique_ptr<Record> carried, void (*loadLocal)()) {
  if (carried) {
    live = std::move(carried);
  } else {
    loadLocal();
  }
}

// The welcome would deal a starting team over the restored one, and then start the first job.
void DropWelcome() {
  InteractionId& pending = GameControl::activeInteractionId;
  const bool welcoming = pending == InteractionId::Welcome_PrePack || pending == InteractionId::Welcome_PostPack;
  // A restored den that holds the hero alone still needs the welcome, so it stays pending.
  if (welcoming && !GameControl::NeedsWelcome()) pending = InteractionId::none;
}

}  // namespace

ProgressSummary ProgressSummary::Of(const Player& player, const Den& den) {
  ProgressSummary summary = {.coins = player.GetCoins(), .gems = player.GetGems()};
  for (const CreaturePtr& creature : den.creatures) {
    // Counts cards, not copies: a creature whose times is 3 adds one. Other rarities are left out.
    switch (SetFactory::GetRarity(creature->cardId)) {
      case CardFactory::RARITY_COMMON: ++summary.commons; break;
      case CardFactory::RARITY_UNCOMMON: ++summary.uncommons; break;
      case CardFactory::RARITY_RARE: ++summary.rares; break;
    }
  }
  return summary;
}

ProgressSummary ProgressSummary::Local() { return Of(*GameControl::player, *GameControl::den); }

std::string CloudCopy::ToBytes() {
  // The texts go in by position, in the order of the struct's members. All are strings, so a swap
  // would still compile.
  const KT_GPSavedGame record = {GameControl::GetPlayerJson(), GameControl::GetDenJson(),
                                 GameControl::GetInventoryJson(), GameControl::GetJobsLogJson()};
  json_values::Json object;
  for (const auto& [key, member] : MEMBERS) object[key] = record.*member;
  return object.dump();
}

std::optional<CloudCopy> CloudCopy::FromBytes(std::string_view bytes) {
  try {
    const json_values::Json object = json_values::ParseObject(bytes);
    KT_GPSavedGame record;
    for (const auto& [key, member] : MEMBERS) json_values::ReadMember(object, key, record.*member);
    const Records records(record);
    return CloudCopy(record, ProgressSummary::Of(*records.player, records.den ? *records.den : *GameControl::den));
  } catch (const DamagedRecord& fault) {
    Log(std::string("The cloud copy is damaged: ") + fault.what());
    return std::nullopt;
  }
}

void CloudCopy::Take() const {
  // Needs its name: an unnamed object would be gone at the end of this statement, not after the
  // saves below.
  const GameControl::SaveTogether together;
  // Parsed before the first live record is touched, so a throw here leaves all of them as they
  // were.
  Records records(record_);
  GameControl::player = std::move(records.player);
  Replace(GameControl::inventory, std::move(records.inventory), GameControl::LoadInventory);
  Replace(GameControl::den, std::move(records.den), GameControl::LoadCreatures);
  Replace(GameControl::jobsLog, std::move(records.jobsLog), GameControl::LoadJobsLog);
  // The old team shares its creatures with the den that was live before.
  GameControl::TakeUpTeam();
  DropWelcome();
  // A copy made on a device whose clock runs ahead, or before this clock went back.
  GameControl::KeepRecordsWithinNow();

  GameControl::SavePlayer();
  GameControl::SaveDen();
  GameControl::SaveInventory();
  GameControl::SaveJobsLog();
  GameControl::UpdateTopBar();
}

}  // namespace fern
