/*
 * Damages save files and checks that the game either refuses a file or can be played with it. The
 * fixture builds a small game and keeps its files as a sound set. Each case restores that set,
 * damages one file and restarts. RestartRefuses reads the outcome from the log and checks that a
 * refused file was kept under another name. MangledFiles repeats this for each of the six files
 * with cuts, flipped bits and wrong values, and plays a little whenever the file is let in.
 */
#include <nlohmann/json.hpp>

#include "catalogue/creatures/pack_factory.h"
#include "meta/challenge_claims.h"
#include "meta/cloud_copy.h"
#include "meta/meta_game.h"
#include "meta/missions.h"
#include "meta/rank_up.h"
#include "meta/saves/scrambler.h"
#include "meta/team_changes.h"

namespace fern {
namespace {

using Json = nlohmann::ordered_json;
using testing::Contains;
using testing::HasSubstr;

// A change of one value of a file, found by a JSON pointer.
struct Edit {
  std::string file;
  std::string pointer;
  Json value;
};

class DamagedFiles : public MetaGame {
 protected:
  // A small game with something in every list, and challenges of most classes.
  DamagedFiles() {
    SetLocalTime({2024, 12, 25});
    PackFactory::Open(PackId::p_new_game);
    MissionFactory::UnlockMission(MissionId::arid);
    inventory->AddPacks(PackId::p_base, 1);
    inventory->materials.push_back({ItemId::sand, 2});
    InventoryManager::Add(ItemId::acorn, 5, -1);
    InventoryManager::AddBug(ItemId::bee, 2, -1);
    InventoryManager::Add({{CreatureFamily::Canids, 1}, 3});
    ChallengesFactory::Initialize();
    // Taken last, so the set holds what all the steps above have written.
    sound = files.files;
  }

  void Apply(const Edit& edit) {
    // Begins from the sound set, so edits do not pile up and the edited file is the only one that
    // differs.
    files.files = sound;
    Json json = ReadJson(edit.file);
    // An empty pointer addresses the whole document, so such an edit replaces the entire record. A
    // pointer to a key that an object lacks creates it.
    json[Json::json_pointer(edit.pointer)] = edit.value;
    WriteJson(edit.file, json);
  }

  // Restarts, and tells whether the file was refused. Its bytes must then have been kept.
  bool RestartRefuses(const std::string& file) {
    // Copied before the restart, which may move the file aside and write a fresh one under its
    // name.
    const std::string bytes = files.files.at(file);
    log.clear();
    Restart();
    // The log was cleared above, so a match can only come from this restart.
    const bool refused = testing::Value(log, Contains(HasSubstr("creating new")));
    EXPECT_EQ(files.Read(file + ".damaged"), refused ? std::optional(bytes) : std::nullopt);
    EXPECT_EQ(GameControl::DamagedFilesFound(), refused) << "the player is told";
    // Leaves the file itself out of the count. An accepted file leaves the 5 others; a refused one
    // adds its kept copy and makes 6, whether or not a fresh file has been written in its place.
    EXPECT_EQ(files.files.size() - files.files.count(file), refused ? 6u : 5u) << "another file was moved";
    return refused;
  }

  std::map<std::string, std::string> sound;
};

TEST_F(DamagedFiles, ARecordThatParsesIsStillChecked) {
  // Each row is valid JSON with a single wrong value, so the parser alone would let it through.
  // Among the rows are wrong types, numbers outside the range of an int such as 3'000'000'000, ids
  // that exist but do not belong in that place, and lists whose lengths no longer agree.
  const std::vector<Edit> edits = {
      {"ktp.sav", "/m", 0},
      {"ktp.sav", "/e", -1},
      {"ktp.sav", "/c", "100"},
      {"ktp.sav", "/c", 1.5},
      {"ktp.sav", "/c", 3'000'000'000},
      {"ktp.sav", "/n", std::numeric_limits<uint64_t>::max()},
      {"ktp.sav", "/a", std::numeric_limits<int64_t>::max()},
      {"ktp.sav", "", Json::array()},
      {"kts.sav", "/m", 11},
      {"ktc.sav", "", Json::object()},
      {"ktc.sav", "/v", 1},
      {"ktc.sav", "/g/0", 6},
      {"ktc.sav", "/g/0", -1},
      {"ktc.sav", "/x/0", -50},
      {"ktc.sav", "/c/0", -2},
      {"ktc.sav", "/i/1", 99999},
      {"ktc.sav", "/i/1", CardId::coins},
      {"ktc.sav", "/i/1", Den::HERO},
      {"ktc.sav", "/y", Json::array({0})},
      {"ktc.sav", "/t", Json({-1, 702, -1, -1, -1})},
      {"ktc.sav", "/e", Json({702, 1000, 0, 702, 0})},
      {"ktc.sav", "/e/1", 5},
      {"kti.sav", "/pn", Json::array()},
      {"kti.sav", "/tr/0", 5},
      {"kti.sav", "/ii/0", 99},
      {"kti.sav", "/ii/0", ItemId::None},
      {"kti.sav", "/bi/0", ItemId::Empty},
      {"kti.sav", "/ii/0", ItemId::Any},
      {"kti.sav", "/mi/0", ItemId::reward_dummy1},
      {"kti.sav", "/bi/0", ItemId::reward_dummy4},
      {"kti.sav", "", Json::object()},
      {"kti.sav", "", {{"zz", 1}}},
      {"ktj.sav", "", Json::object()},
      {"kts.sav", "", Json::object()},
      {"ktp.sav", "/c", -100},
      {"ktp.sav", "/c", nullptr},
      {"ktp.sav", "/k", nullptr},
      {"ktp.sav", "/n", nullptr},
      {"ktj.sav", "/l", nullptr},
      {"kti.sav", "/i", nullptr},
      {"kth.sav", "/activeChallenges/0/needed", nullptr},
      {"kti.sav", "/iu/0", 1e30},
      {"ktj.sav", "/u", Json::array({0})},
      {"ktj.sav", "/u/0", 3},
      {"ktj.sav", "/j/0", 7},
      {"ktj.sav", "/j/0", JobId::Beach_10},
      {"kth.sav", "/class", "Den"},
      {"kth.sav", "/activeChallenges/0/class", "Challenge"},
      {"kth.sav", "/activeChallenges/0/type", ChallengeType::MatchX},
      {"kth.sav", "/activeChallenges/0/itemIds", Json::array()},
      {"kth.sav", "/activeChallenges/0/itemIds/0", ItemId::None},
      {"kth.sav", "/activeChallenges/0/itemIds/0", ItemId::Any},
      {"kth.sav", "/activeChallenges/0/itemIds/0", ItemId::reward_dummy2},
      {"kth.sav", "/activeChallenges/0/reward/class", "RewardGems"},
      {"kth.sav", "/activeChallenges/0/reward/cardId", CardId::gems},
      {"kth.sav", "/activeChallenges/2/jobId", JobId::none},
  };
  for (const Edit& edit : edits) {
    Apply(edit);
    EXPECT_TRUE(RestartRefuses(edit.file)) << edit.file << edit.pointer << " = " << edit.value;
  }
}

TEST_F(DamagedFiles, OddButValidValuesAreKept) {
  // Sets the device language apart from the 3 in the settings row below, whose language index has
  // to come out as 1.
  language = 1;
  const std::vector<std::pair<Edit, std::function<bool()>>> cases = {
      {{"ktc.sav", "/n/1", 0}, [] { return den->creatures[1]->times == 0; }},
      {{"ktc.sav", "/t", Json::array()}, [] { return den->teams.at(RegionId::dummy5) == Den::EmptyTeam(); }},
      {{"ktc.sav", "/e", Json({702, 1000, 0, 710, 0, 9})}, [] { return den->equipment.at(CardId::n_cat_1).empty(); }},
      {{"ktp.sav", "/c", 0}, [] { return player->GetCoins() == 0; }},
      {{"ktp.sav", "/e", 9}, [] { return player->energy == 9; }},
      {{"ktp.sav", "", {{"m", 7}}}, [] { return player->energy == 7 && player->GetCoins() == 0; }},
      {{"kts.sav", "/l", 3}, [] { return settings->langIdx == 1; }},
      {{"kts.sav", "", {{"l", 1}}}, [] { return GameControl::activeMissionId == MissionId::forest; }},
      {{"kti.sav", "", {{"i", 100}}}, [] { return inventory->items.empty(); }},
      {{"kti.sav", "/ei", nullptr}, [] { return inventory->equipment.empty() && !inventory->items.empty(); }},
      {{"ktp.sav", "/u", nullptr}, [] { return player->one_time_offers_bought.empty() && player->GetCoins() > 0; }},
      {{"ktj.sav", "/l", 0}, [] { return jobsLog->lastJobId == JobId::Forest_10; }},
      {{"ktj.sav", "/m", Json({1, 2, 3})}, [] { return jobsLog->activeJobs.size() == 2; }},
  };
  // The predicate runs after the restart, so it judges what was loaded and not what was written.
  for (const auto& [edit, holds] : cases) {
    SCOPED_TRACE(edit.file + edit.pointer);
    Apply(edit);
    EXPECT_FALSE(RestartRefuses(edit.file));
    EXPECT_TRUE(holds());
  }
}

TEST_F(DamagedFiles, EachIsKeptUnderANameOfItsOwnAndTheOthersStay) {
  files.files["ktc.sav"] = "first";
  Restart();
  // This is well-formed JSON, one object around 100,000 nested arrays, so it tests depth and not
  // syntax. The loader has to refuse it without running out of stack.
  files.files["ktc.sav"] = GameControl::Rot39("{\"z\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}");
  const std::string deep = files.files["ktc.sav"];
  Restart();

  EXPECT_EQ(files.Read("ktc.sav.damaged"), "first");
  // Compared inside EXPECT_TRUE, so a failure does not print some 200,000 characters. The number
  // in the name keeps the second damaged file from replacing the first.
  EXPECT_TRUE(files.Read("ktc.sav.damaged-2") == deep);
  // Only the den begins anew, with a single creature; the player keeps the coins of the sound
  // file.
  EXPECT_EQ(den->creatures.size(), 1u);
  EXPECT_EQ(player->GetCoins(), 100);
  for (const char* file : {"kti.sav", "ktj.sav", "kth.sav"}) EXPECT_EQ(files.Read(file), sound[file]) << file;
}

// Played on, a fresh record would be saved over it at the first change: the game does not start, and says what to do.
TEST_F(DamagedFiles, OneThatCannotBeMovedAsideIsNotOverwritten) {
  // Behaves like the in-memory store except that a rename fails, which leaves the game no way to
  // put a damaged file aside.
  struct NoRenames : MemoryFileStore {
    bool Rename(const std::string&, const std::string&) override { return false; }
  } stubborn;
  stubborn.files = sound;
  stubborn.files["ktp.sav"] = "damaged";
  const std::map<std::string, std::string> before = stubborn.files;

  GameControl::Start({.clock = &clock, .zone = &zone, .files = &stubborn});
  try {
    GameControl::LoadGame();
    // Reached only if LoadGame returns, and it has to throw instead.
    ADD_FAILURE() << "the game started";
  } catch (const GameControl::UnreadableProgress& stop) {
    EXPECT_EQ(stop.path, stubborn.PathOf("ktp.sav"));
    EXPECT_THAT(stop.what(),
                HasSubstr("is damaged, and it could not be moved aside.\nMove that file out of its folder"));
  }
  // The whole store is compared, so neither the damaged file nor any of the sound ones may have
  // been rewritten before the throw.
  EXPECT_EQ(stubborn.files, before);
}

// Whatever has been let in has to stand up to play.
void PlayALittle() {
  player->UseEnergy();
  player->AddCoins(1000);
  player->AddXp(1000);
  player->UpdateMatches(4);
  GameControl::ShortStringCoins();
  settings->GetAvailableVideos();
  settings->TimeToNextVideo();
  // The job id comes from the loaded jobs file, so a bad id that slipped through loading would be
  // put to use here.
  GameControl::SetActiveJob(jobsLog->lastJobId);
  TeamChanges::ChooseAutomatically();
  GameControl::team->WakeUp();
  GameControl::team->AddGameXp();
  // Tries a star on each creature whether or not it is ready, since the refusal has to cope with
  // odd values as well.
  for (const CreaturePtr& creature : den->creatures) RankUp::AddStar(*creature);
  Challenges::CreditCollected(ItemId::chris_cane, 50);
  for (const auto& challenge : ChallengeClaims::Review()) ChallengeClaims::TakeReward(challenge);
  ChallengesFactory::Initialize();
}

class MangledFiles : public DamagedFiles, public testing::WithParamInterface<std::string> {
 protected:
  void Try(const std::string& bytes) {
    // The set is restored before the bytes go in. A caller must therefore not pass a reference to
    // an element of files.files, as this line would change it.
    files.files = sound;
    files.files[GetParam()] = bytes;
    // A refusal is a good outcome and is counted. Otherwise the values are in the game, and
    // playing shows whether they hold up.
    if (RestartRefuses(GetParam())) {
      ++refused;
    } else {
      PlayALittle();
    }
  }

  int refused = 0;
  // The fixed seed repeats the same damage on every run. Each test gets a new fixture and so
  // begins the sequence again.
  Random random{5};
};

TEST_P(MangledFiles, CutOnesAreRefusedAndKept) {
  const std::string& whole = sound[GetParam()];
  constexpr int CUTS = 100;
  // The last cut takes off only the line break and the closing brace.
  for (int n = 0; n < CUTS; ++n) Try(whole.substr(0, (whole.size() - 2) * n / (CUTS - 1)));
  EXPECT_EQ(refused, CUTS);
}

TEST_P(MangledFiles, FlippedBitsNeverCrashTheGame) {
  for (int n = 0; n < 200; ++n) {
    std::string bytes = sound[GetParam()];
    char& byte = bytes[random.Next(static_cast<int>(bytes.size()))];
    // Shifting 1 by 0 to 7 places picks one bit of the byte, and the exclusive or turns over just
    // that bit.
    byte ^= static_cast<char>(1 << random.Next(8));
    Try(bytes);
  }
  // Not all flips must be refused, since one may turn a value into another valid one. Some
  // refusals show that the damage reaches the checks.
  EXPECT_GT(refused, 0);
}

TEST_P(MangledFiles, WrongValuesNeverCrashTheGame) {
  using Int = std::numeric_limits<int>;
  using Long = std::numeric_limits<int64_t>;
  const std::vector<Json> values = {
      nullptr, true,          "x",           0.5,        -1,         0,           1,
      5,       702,           1'000'000'000, Int::min(), Int::max(), Long::min(), Long::max(),
      1e300,   Json::array(), Json::object()};
  std::vector<std::string> pointers;
  // Flattening gives one entry per leaf with its JSON pointer as the key, such as
  // /activeChallenges/0/needed, so the edits follow whatever the file holds.
  const Json leaves = ReadJson(GetParam()).flatten();
  for (const auto& leaf : leaves.items()) pointers.push_back(leaf.key());

  constexpr int TRIES = 250;
  for (int n = 0; n < TRIES; ++n) {
    Json::json_pointer pointer(random.Pick(pointers));
    // About one try in eight aims at the parent and so replaces a whole list or object. The parent
    // of a top-level key is the document itself.
    if (random.Next(8) == 0) pointer = pointer.parent_pointer();
    Apply({GetParam(), pointer.to_string(), random.Pick(values)});
    // Apply leaves the edited file in the store. Try first resets the store, so it has to be given
    // a copy; a reference would turn into the sound bytes and test nothing.
    Try(std::string(files.files[GetParam()]));
  }
  EXPECT_GT(refused, 0);
  // Both bounds matter: with no refusals the checks would be idle, and with nothing but refusals
  // PlayALittle would never run.
  EXPECT_LT(refused, TRIES);
}

// Test names may not contain a dot, so the first three characters of the file name are used. They
// must stay different for each file.
INSTANTIATE_TEST_SUITE_P(, MangledFiles, testing::ValuesIn(SIX_FILES),
                         [](const auto& file) { return file.param.substr(0, 3); });

}  // namespace
}  // namespace fern
