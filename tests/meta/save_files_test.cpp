/*
 * Checks that what the game saves is what a later start loads, by changing the live game,
 * restarting it and comparing the two. The tests before the last run on files in memory, where a
 * write can be made to fail and the folder emptied. The last one runs on a real folder: a forked
 * child saves without end until it is killed, and the parent then starts from whatever lies on the
 * disk.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "catalogue/creatures/pack_factory.h"
#include "meta/meta_game.h"
#include "meta/saves/challenges_text.h"

namespace fern {
namespace {

using Json = nlohmann::ordered_json;
using testing::Contains;
using testing::HasSubstr;
using SaveFiles = MetaGame;

// The ordered JSON type lists members as they stand in the file, so `{"o":1,"c":2}` gives "o c"; a
// plain one would sort them.
std::string KeysOf(const Json& object) {
  std::string keys;
  for (const auto& member : object.items()) keys += (keys.empty() ? "" : " ") + member.key();
  return keys;
}

TEST_F(SaveFiles, ANewPlayerHasTheHeroTheFirstJobAndAWelcome) {
  ASSERT_EQ(den->creatures.size(), 1u);
  EXPECT_EQ(den->WornClothes(Den::HERO), EquipmentId::s_lynx_3_basic_1);
  EXPECT_THAT(inventory->equipment, ElementsAre(EquipmentId::s_lynx_3_basic_1));
  EXPECT_EQ(GameControl::team->creatures[Team::CENTER], den->creatures[0]);
  EXPECT_EQ(den->teams.size(), 13u);
  EXPECT_EQ(player->energy, 5);
  ASSERT_EQ(jobsLog->activeJobs.size(), 1u);
  EXPECT_EQ(jobsLog->activeJobs[0]->jobId, JobId::Forest_10);
  EXPECT_EQ(GameControl::activeInteractionId, InteractionId::Welcome_PrePack);
}

TEST_F(SaveFiles, AVeteranSurvivesARestartInAnyZone) {
  // In minutes these are -660, 0, 345 and 840: both sides of UTC, and one offset that is not a
  // whole hour.
  for (const Minutes offset : {Minutes{-11 * 60}, Minutes{0}, Minutes{5 * 60 + 45}, Minutes{14 * 60}}) {
    SCOPED_TRACE(offset.count());
    // With no files the restart makes a new player, so nothing is carried over from the zone
    // before.
    files.files.clear();
    zone.Set(offset);
    Restart();
    BecomeVeteran({.everyCreature = true});
    den->creatures[1]->permanentMPBoost = 30;
    den->creatures[1]->permanentForceBoost = 2;
    den->creatures[1]->permanentSpeedBoost = 1;
    GameControl::SaveDen();
    inventory->materials.push_back({ItemId::sand, 0.1f});
    GameControl::SaveInventory();
    GameControl::ToggleSound();
    const std::string progress = DescribeProgress();
    const std::string challenges = ToChallengesText(*challengesLog);

    // Another seed, so that equal progress has to come from the files and not from the same random
    // draws.
    Restart(2);

    EXPECT_EQ(DescribeProgress(), progress);
    EXPECT_EQ(ToChallengesText(*challengesLog), challenges);
    EXPECT_FALSE(settings->sound);
    EXPECT_EQ(GameControl::activeMissionId, MissionId::swamp);
    EXPECT_EQ(GameControl::activeInteractionId, InteractionId::none);
  }
}

TEST_F(SaveFiles, KeepTheirKeysInOrder) {
  EXPECT_EQ(KeysOf(ReadJson("kts.sav")), "o c l s w g a i m i2 f");
  EXPECT_EQ(KeysOf(ReadJson("ktp.sav")), "v i l x e m g c b q s r f a n o d w z y u h k j p ma m4 m5 m6 m7 ah rt");
  EXPECT_EQ(KeysOf(ReadJson("kti.sav")), "i m b pi pn bi bn ii iu mi mn ts tr tn ei");
  EXPECT_EQ(KeysOf(ReadJson("ktj.sav")), "l j m u");
  EXPECT_EQ(KeysOf(ReadJson("ktc.sav")), "v u l i n c p g x b k m a s y f h z t e");
  EXPECT_EQ(ReadJson("ktp.sav")["f"], 125'911'584'000'000'000);
  EXPECT_EQ(ReadJson("ktp.sav")["d"], 0);
  EXPECT_EQ(ReadJson("ktc.sav")["e"], Json({702, 1000, 0}));
}

// If this fails, so does loading the games that players have on their disks.
TEST_F(SaveFiles, AGameSavedByTheFirstVersionStillLoads) {
  const DiskFileStore saved(FERN_SAVED_GAME_DIR);
  for (const std::string& file : SIX_FILES) files.files[file] = saved.Read(file).value();

  Restart();

  EXPECT_EQ(DescribeProgress(), saved.Read("progress.txt"));
  EXPECT_EQ(settings->langIdx, 2);
  EXPECT_EQ(ChallengeAt<ChallengeCollectAndGive>(0).collected, 10);
  EXPECT_EQ(std::get<RewardCoins>(*ChallengeAt(0).reward).coins, 75);
  // This file isn't turned, so its bytes are the challenges text itself, plus the line end that
  // the saved copy has.
  EXPECT_EQ(ToChallengesText(*challengesLog) + "\n", saved.Read("kth.sav"));
}

TEST_F(SaveFiles, EveryClassOfChallengeComesBackAsItWas) {
  // Set first, so that the challenges are made on a known date: the last one must end on 7 January
  // 2025, 13 days on.
  SetLocalTime({2024, 12, 25});
  for (const ChallengeType type : MembersOf<ChallengeType>()) ChallengesFactory::AddChallenge(type, 3, 2);
  ChallengesFactory::Initialize();
  ASSERT_EQ(challengesLog->activeChallenges.size(), 8u + 3u);
  const ChallengesLog before = *challengesLog;

  Restart();

  EXPECT_EQ(ToChallengesText(*challengesLog), ToChallengesText(before));
  EXPECT_EQ(ChallengeAt<ChallengeFight>(2).number, 20);
  EXPECT_FALSE(ChallengeAt(2).reward);
  EXPECT_EQ(ChallengeAt<ChallengeCollectItems>(8).needed, 12);
  EXPECT_EQ(ChallengeAt<ChallengeReach>(10).jobId, JobId::Forest_200);
  EXPECT_EQ(ChallengeAt(10).end, Utc({2025, 1, 7}));
}

TEST_F(SaveFiles, SavingProgressStampsTheSettings) {
  clock.Advance(Hours{1});
  GameControl::SaveChallenges();
  EXPECT_NE(settings->localSaveTime, clock.Now());
  player->AddCoins(1);
  EXPECT_EQ(ReadJson("kts.sav")["o"], ToFileTime(clock.Now()));

  // With the clock set back behind the cloud copy that was last seen, a save still follows it.
  settings->lastCloudSaveTime = clock.Now() + Days{1};
  player->AddCoins(1);
  EXPECT_GT(settings->localSaveTime, settings->lastCloudSaveTime);
}

TEST_F(SaveFiles, AFullDiskKeepsTheOldFilesAndTheGameGoesOn) {
  player->AddCoins(10);
  const auto before = files.files;

  files.failWrites = true;
  player->AddCoins(5);
  EXPECT_EQ(files.files, before);
  EXPECT_THAT(log, Contains("Could not save /ktp.sav"));

  files.failWrites = false;
  player->AddCoins(1);
  Restart();
  // 10 were saved, 5 stayed in memory when the write failed, and 1 came after: the last save
  // writes the player's total, so the 5 are made good.
  EXPECT_EQ(player->GetCoins(), 16);
}

// The files that a save does not change lie only in memory once the folder is gone; the next save writes them all.
TEST_F(SaveFiles, AFolderDeletedDuringPlayIsWrittenWholeAtTheNextSave) {
  BecomeVeteran();
  ASSERT_FALSE(challengesLog->activeChallenges.empty());
  files.files.clear();
  player->AddCoins(10);
  const std::string progress = DescribeProgress() + ToChallengesText(*challengesLog);
  for (const std::string& file : SIX_FILES) EXPECT_TRUE(files.files.contains(file)) << file;

  Restart();
  EXPECT_EQ(DescribeProgress() + ToChallengesText(*challengesLog), progress);
}

class SaveFilesOnDisk : public MetaGame {
 protected:
  // A child must not get here, or it would delete the folder under its parent; it ends by SIGKILL
  // or `_exit`, and neither runs destructors.
  ~SaveFilesOnDisk() override { std::filesystem::remove_all(folder); }

  void StartFromDisk() {
    GameControl::Start({.clock = &clock, .zone = &zone, .files = &disk});
    GameControl::LoadGame();
  }

  // Says on the pipe when it has finished its first save.
  [[noreturn]] static void SaveForever(int pipe, int first) {
    void (*const saves[])() = {[] { player->AddCoins(1); }, GameControl::SaveDen,        GameControl::SaveInventory,
                               GameControl::SaveJobsLog,    GameControl::SaveChallenges, GameControl::SaveSettings};
    // Run 0 begins with the coins, run 1 with the den and run 6 with the coins again, so each kind
    // of save gets its turn at being first.
    saves[first % std::size(saves)]();
    if (write(pipe, "!", 1) != 1) _exit(1);
    for (size_t n = first + 1;; ++n) saves[n % std::size(saves)]();
  }

  // The process id keeps apart test runs that overlap. This must stay declared before `disk`,
  // which is built from it.
  const std::string folder = testing::TempDir() + "fern-saves-" + std::to_string(getpid());
  DiskFileStore disk{folder};
};

TEST_F(SaveFilesOnDisk, AKillWhileSavingAlwaysLeavesSixFilesThatLoad) {
  BecomeVeteran();
  for (const auto& [name, bytes] : files.files) ASSERT_TRUE(disk.Write(name, bytes));
  StartFromDisk();
  const size_t creatures = den->creatures.size();
  const int coinsAtFirst = player->GetCoins();
  Random moments(7);

  for (int kills = 0; kills < 200; ++kills) {
    int begun[2];
    ASSERT_EQ(pipe(begun), 0);
    // Times the fork and the child's first save, to scale the wait before the kill: a draw of 150
    // waits one and a half times as long.
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForever(begun[1], kills);
    // With this end left open, a child that died before its sign would leave the read below
    // waiting for ever.
    close(begun[1]);
    char sign = 0;
    EXPECT_EQ(read(begun[0], &sign, 1), 1);
    close(begun[0]);
    // Anywhere in the next save or two, however fast the disk is.
    std::this_thread::sleep_for((std::chrono::steady_clock::now() - start) * moments.Next(200) / 100);
    kill(child, SIGKILL);
    // Once this returns the child is gone and can write no more, so the folder stands still while
    // it is loaded.
    waitpid(child, nullptr, 0);

    // The child added its coins in its own copy of memory, so this is still the count that the
    // last start loaded.
    const int coins = player->GetCoins();
    log.clear();
    StartFromDisk();
    ASSERT_THAT(log, Not(Contains(HasSubstr("creating new")))) << "after kill " << kills;
    ASSERT_GE(player->GetCoins(), coins);
    ASSERT_EQ(den->creatures.size(), creatures);
  }
  EXPECT_GT(player->GetCoins(), coinsAtFirst) << "no save was ever reached";
}

}  // namespace
}  // namespace fern
