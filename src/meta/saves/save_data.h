#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/board_ids.h"
#include "core/creature_ids.h"
#include "core/item_id.h"
#include "core/pack_ids.h"
#include "core/time.h"
#include "core/world_ids.h"

// The records as the files hold them. A member's name is its key, and a member that a file lacks is 0 or empty.

// Lists a record's members in the order of the file.
#define FERN_SAVED_MEMBERS(...)                          \
  static constexpr std::string_view KEYS = #__VA_ARGS__; \
  auto Members() { return std::tie(__VA_ARGS__); }       \
  auto Members() const { return std::tie(__VA_ARGS__); }

namespace fern {

class Den;
class Player;
struct Inventory;
struct JobsLog;
struct Settings;

struct SettingsSaveData {
  SettingsSaveData() = default;
  explicit SettingsSaveData(const Settings& settings);

  Instant o, c, i;                  // Local save, cloud save, last video
  int l = 0, a = 0, m = 0;          // Language, available videos, active mission
  int s = 0, w = 0, g = 0, i2 = 0;  // Flags: sound, welcome pack, games service, first-pack talk
  int f = 0;                        // Flag: a record started afresh, the cloud copy not offered since

  FERN_SAVED_MEMBERS(o, c, l, s, w, g, a, i, m, i2, f)
};

struct PlayerSaveData {
  PlayerSaveData() = default;
  // Lets the player's energy catch up first, so that the points and their clock agree.
  explicit PlayerSaveData(Player& player);

  int v = 0, i = 0, l = 0;                     // Version, ids
  int x = 0, e = 0, m = 0;                     // Experience, energy, its maximum
  int g = 0, c = 0, b = 0, q = 0, h = 0;       // Gems, coins, bcoins, bgems, a checksum of the purse
  int s = 0, r = 0, w = 0, y = 0, ah = 0;      // Starts, rating answer, energy videos, dummy, long presses
  int k = 0, j = 0;                            // Coins from butterflies, from birds
  int ma = 0, m4 = 0, m5 = 0, m6 = 0, m7 = 0;  // Matches
  Instant f, a, n, o;                          // First login, last login, next energy, cloud save
  Instant d, z, p, rt;                         // Daily reward, next energy video, unused, rating answer
  std::vector<int> u;                          // One-time offers bought

  FERN_SAVED_MEMBERS(v, i, l, x, e, m, g, c, b, q, s, r, f, a, n, o, d, w, z, y, u, h, k, j, p, ma, m4, m5, m6, m7, ah,
                     rt)
};

struct InventorySaveData {
  InventorySaveData() = default;
  explicit InventorySaveData(const Inventory& inventory);

  float i = 0, m = 0;  // Capacities for items and materials
  int b = 0;           // Capacity for bugs
  std::vector<PackId> pi;
  std::vector<ItemId> bi, ii, mi;  // Bugs, items, materials
  std::vector<CreatureFamily> ts;  // Tokens
  std::vector<int> pn, bn, tn;     // How many packs, bugs, tokens
  std::vector<float> iu, mn;       // How much of each item, material
  std::vector<int> tr;             // The tokens' rarities
  std::vector<EquipmentId> ei;

  FERN_SAVED_MEMBERS(i, m, b, pi, pn, bi, bn, ii, iu, mi, mn, ts, tr, tn, ei)
};

struct JobsLogSaveData {
  JobsLogSaveData() = default;
  explicit JobsLogSaveData(const JobsLog& jobsLog);

  JobId l = JobId::none;  // The last job
  std::vector<JobId> j;
  std::vector<int> m, u;  // Best scores, highest difficulties won

  FERN_SAVED_MEMBERS(l, j, m, u)
};

struct DenSaveData {
  DenSaveData() = default;
  // Draws its fillers from the game's generator.
  explicit DenSaveData(const Den& den);

  int v = 0, u = 0, l = 0;  // Version, maxDifferentCreatures, filler
  std::vector<CardId> i;
  std::vector<ColorId> c;
  std::vector<PositionId> p;
  std::vector<int> n, g, x, y;  // Copies, stars, experience, battles played
  std::vector<Instant> b, k;    // Born, end of rest
  std::vector<int> m, a, s;     // Permanent boosts of MP, force, speed
  std::vector<int> f, h, z;     // Fillers
  std::vector<CardId> t;        // The teams, one after the other
  std::vector<int> e;           // For each dressed card: the card, its clothes, 0

  FERN_SAVED_MEMBERS(v, u, l, i, n, c, p, g, x, b, k, m, a, s, y, f, h, z, t, e)
};

// A save text is one of the five records above as scrambled JSON.
template <typename SaveData>
std::string ToSaveText(const SaveData& data);

// Throws DamagedRecord when the text is no JSON object, holds none of the record's members, or a member is not of its
// type or enumeration.
template <typename SaveData>
SaveData FromSaveText(std::string_view text);

// The record that a save text holds, checked whole. Throws DamagedRecord.
template <typename Record, typename SaveData>
Record ReadRecord(std::string_view text) {
  return Record(FromSaveText<SaveData>(text));
}

}  // namespace fern
