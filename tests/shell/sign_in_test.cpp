/*
 * Plays the game through its screens, with local services and a file store in memory, to prove
 * when the cloud copy of a save is taken, offered to the player or replaced. The SignIn fixture
 * launches a veteran's game and works by taps; most tests make the live progress and the cloud
 * file differ, sign in, and then look at the modal window, the progress and the bytes of the cloud
 * file. A restart signs in by itself if the player was signed in before, so many tests compare
 * again without a tap. The AnyOrder fixture builds on it and walks at random, keeping its own
 * record of what each copy must still hold.
 */
#include "battle/job.h"
#include "meta/cloud_copy.h"
#include "meta/den.h"
#include "meta/inventory.h"
#include "meta/jobs_log.h"
#include "meta/player.h"
#include "meta/settings.h"
#include "meta/wardrobe.h"
#include "playtest/finish_battle.h"
#include "playtest/short_cuts.h"
#include "shell/services/login_manager.h"
#include "shell/widgets/creature_renderer.h"
#include "support/on_screen.h"

namespace fern {
namespace {

using namespace GameControl;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// The file is a time stamp in ISO 8601, a line break, and the copy as JSON. Tests that forge a
// stamp or a body cut at the first line break.
const std::string CLOUD_FILE = "cloud/kt_save";
// Compared with a whole visible text, so it must match the wording on the screen letter for
// letter.
const std::string NOT_COMPARED =
    "The cloud copy did not arrive in time, so nothing is uploaded. It will be compared at the next sign-in.";
constexpr double SIGN_IN_SECONDS = 1.5;
// Outlasts both the game's wait for a comparison and the 45-second delays that the tests use for a
// late answer.
constexpr double LONGER_THAN_THE_WAIT = 55;

// The creatures, the inventory and the jobs, as they would be saved.
std::vector<std::string> Progress() {
  // Seeding again on each call makes two results comparable: an unchanged den gives the same text
  // twice.
  GameControl::rand = Random(1);  // The den is saved with random fillers.
  return {GetDenJson(), GetInventoryJson(), GetJobsLogJson()};
}

class SignIn : public OnScreen {
 protected:
  // Launching in the initialiser fills the globals, such as player and den, before a test body or
  // the members of a derived fixture use them.
  Driver& game = LaunchVeteran();

  LocalGamesService& Games() { return game.localServices().games; }
  // The cast to a reference throws if the game runs on another kind of store.
  MemoryFileStore& Disk() { return dynamic_cast<MemoryFileStore&>(game.files()); }
  // A file that cannot be read gives an empty text, just as an empty file does.
  std::string Cloud() { return game.files().Read(CLOUD_FILE).value_or(""); }
  std::optional<ProgressSummary> CloudFigures() {
    // Skips the stamp. Without a line break find() gives npos, npos + 1 wraps to 0, and the whole
    // text is parsed.
    const auto copy = CloudCopy::FromBytes(Cloud().substr(Cloud().find('\n') + 1));
    return copy ? std::optional(copy->Summary()) : std::nullopt;
  }
  // An unreadable copy has no figures, and an empty optional never equals a value, so the answer
  // is then false.
  bool CloudHoldsTheLiveFigures() { return CloudFigures() == ProgressSummary::Local(); }
  bool IsAsking() { return mcm->ModalId() == ScreenId::Save_Game_Conflict; }

  // The player must be signed out, or there is no connect button to tap. With a slow service this
  // returns while the comparison is still under way.
  void Connect() {
    mcm->SetActive(ScreenId::Settings);
    game.Tap("btn_gp_connect");
    game.Wait(SIGN_IN_SECONDS);
  }
  // Needs the settings screen in front, with no window over it; the second tap answers the
  // question that the first one raises.
  void Disconnect() {
    game.Tap("btn_gp_disconnect");
    game.Tap("btn_yes");
  }
  // Takes pnl_local or pnl_cloud. Keeping a copy needs two taps, the choice and its confirmation,
  // and the half second lets it take effect.
  void Choose(const std::string& panel) {
    game.Tap(panel + "/btn_keep");
    game.Tap(panel + "/btn_yes");
    game.Wait(0.5);
  }
  // Leaves the player signed out, a coin richer than the cloud copy.
  void Diverge() {
    // The sign-in uploads the live figures. The coin comes after signing out, so it stays here and
    // the next sign-in finds two different copies.
    Connect();
    Disconnect();
    player->AddCoins(1);
  }
  // Leaves kts.sav alone, so after a restart the game still signs in by itself; StartAnew removes
  // that file too, and its callers connect by hand. The running game keeps its progress in memory
  // until it is restarted.
  void DeleteProgress() {
    for (const char* file : {"ktc.sav", "kti.sav", "ktp.sav", "ktj.sav", "kth.sav"}) game.files().Remove(file);
  }
  // Ends on the window of the won battle, not on the home screen. While the player is signed in,
  // the win reaches the cloud copy without a tap on the upload button.
  void Win(JobId job) {
    SpendDailyReward();
    OpenBattle(game, job);
    ConcludeBattle(game, true);
  }
  // Lets a new player past the agreement and the welcome.
  void StartAnew() {
    DeleteProgress();
    game.files().Remove("kts.sav");
    game.Restart();
    game.Wait(1);
    game.Tap("btn_accept");
    activeInteractionId = InteractionId::none;
    game.Wait(1);
  }
};

TEST_F(SignIn, BringsTheProgressBackAfterTheFilesAreLost) {
  Wardrobe::ChangeClothes(Den::HERO);
  const auto outfit = den->WornClothes(Den::HERO);
  Connect();
  EXPECT_THAT(game.VisibleTexts(), Contains("Robin"));
  Win(JobId::Cold_50);
  const auto progress = Progress();
  const ProgressSummary figures = ProgressSummary::Local();

  StartAnew();
  // If the new game happened to wear the same outfit, the last check of this test would prove
  // nothing.
  ASSERT_NE(den->WornClothes(Den::HERO), outfit);
  Connect();
  ASSERT_TRUE(IsAsking());
  EXPECT_EQ(game.Find("pnl_cloud/txt_coins")->Get<Label>()->text(), std::to_string(figures.coins));
  EXPECT_EQ(game.Find("pnl_local/txt_coins")->Get<Label>()->text(), "0");
  // Backs out of the first choice, which must leave the window open and the other panel still free
  // to choose.
  game.Tap("pnl_local/btn_keep");
  game.Tap("pnl_local/btn_no");
  Choose("pnl_cloud");
  EXPECT_FALSE(mcm->IsModalOpen());

  // The second start reads the files, so what was taken from the cloud must have been written and
  // not only held in memory.
  game.Restart();
  EXPECT_EQ(Progress(), progress);
  EXPECT_EQ(ProgressSummary::Local(), figures);
  EXPECT_EQ(den->WornClothes(Den::HERO), outfit);
}

TEST_F(SignIn, KeepingTheLocalCopyUploadsItAndNothingDoesBefore) {
  Diverge();
  Wardrobe::ChangeClothes(Den::HERO);
  const std::string before = Cloud();
  const auto progress = Progress();
  Connect();
  // Neither an upload asked for by the code nor a long wait may settle the question in the
  // player's place.
  SaveToCloud();
  game.Wait(LONGER_THAN_THE_WAIT);
  ASSERT_TRUE(IsAsking());
  EXPECT_EQ(Cloud(), before);

  Choose("pnl_local");
  EXPECT_EQ(Progress(), progress);
  EXPECT_TRUE(CloudHoldsTheLiveFigures());
  // Makes the live figures differ from the upload just made, so the next check passes only if the
  // button really uploads.
  player->AddCoins(1);
  // Month 5 and day 6 differ, so a date shown in the wrong order would not match 5/6/2031.
  game.clock.Set(Utc({2031, 5, 6, 12}));
  game.Tap("btn_upload");
  game.Tick(2);
  EXPECT_TRUE(CloudHoldsTheLiveFigures());
  EXPECT_THAT(game.VisibleTexts(), Contains(testing::StartsWith("CLOUD 5/6/2031")));

  StartAnew();
  Connect();
  Choose("pnl_cloud");
  // The outfit is not among the figures, so only the records themselves can show it. The coin
  // added above does not matter, since Progress() leaves out the player's record.
  EXPECT_EQ(Progress(), progress) << "the outfit went up with it";
}

// Goes through both directions: first the records here are newer and go up, then the cloud copy is
// newer and comes down. No window may open either time.
TEST_F(SignIn, ACopyWithTheSameFiguresIsTakenUnaskedOnlyWhenItIsNewer) {
  Connect();
  const std::string uploaded = Cloud();
  const auto outfit = den->WornClothes(Den::HERO);
  // Saved, and the game closed before the upload that follows.
  Wardrobe::ChangeClothes(Den::HERO);
  const auto changed = den->WornClothes(Den::HERO);
  game.Restart();
  game.Wait(SIGN_IN_SECONDS);
  EXPECT_FALSE(mcm->IsModalOpen());
  EXPECT_EQ(den->WornClothes(Den::HERO), changed);
  EXPECT_NE(Cloud(), uploaded) << "the newer local records go up";

  // The same copy, as another machine would have written it after the last save here.
  const std::string later = ToIso8601(game.clock.Now() + Hours{1});
  // The text from the line break onwards is kept, so only the stamp changes and the figures still
  // agree.
  ASSERT_TRUE(game.files().Write(CLOUD_FILE, later + uploaded.substr(uploaded.find('\n'))));
  game.Restart();
  // The stamp lies one hour ahead of the old clock. Two hours later it is an hour old, newer than
  // the last save but no longer in the future, where the game would have to ask.
  game.JumpClock(Hours{2});
  game.Wait(SIGN_IN_SECONDS);
  EXPECT_FALSE(mcm->IsModalOpen());
  EXPECT_TRUE(game.Find("btn_play")) << "the title stays";
  EXPECT_EQ(den->WornClothes(Den::HERO), outfit);
  // A figure that stood for a discarded creature would take a rank-up's price and lose the rank.
  EXPECT_EQ(game.Find("go_creature_1")->Get<CreatureRenderer>()->ci, den->FindCreature(Den::HERO));

  game.PassTitle();
  game.Tap("btn_settings");
  Disconnect();
  // Signing out must outlast the restart, or the game would sign in again by itself.
  game.Restart();
  game.Wait(SIGN_IN_SECONDS);
  EXPECT_FALSE(Games().IsAuthenticated());
}

// A record started afresh, its file found damaged, may be all that is left here of what the cloud copy holds whole. The
// copy is offered before anything goes up, at every start until the player has chosen.
TEST_F(SignIn, ARecordStartedAfreshNeverReplacesTheCloudCopyUnasked) {
  Connect();
  const auto progress = Progress();
  // The last part expects an empty inventory after the damage, which means something only if there
  // were items before.
  ASSERT_FALSE(inventory->items.empty());
  const auto restart = [this] {
    game.Restart();
    game.Wait(SIGN_IN_SECONDS);
    // The notice of the damaged file comes first.
    if (game.Find("pnl_file_damaged")) game.Tap("pnl_file_damaged");
  };
  for (const std::string file : {"kti.sav", "ktj.sav"}) {
    SCOPED_TRACE(file);
    const std::string uploaded = Cloud();
    // Not a readable record, so the game starts this one afresh while the other files stay whole.
    Disk().files[file] = "cut sho";
    // The file is damaged once but the game starts twice: the question must come back at the
    // second start too.
    for (int start = 0; start < 2; ++start) {
      restart();
      ASSERT_TRUE(IsAsking());
      // Comparing inside EXPECT_TRUE keeps two whole saves out of the failure message.
      EXPECT_TRUE(Cloud() == uploaded) << "the cloud copy was replaced";
      // Figures that agree say nothing of the record that started afresh.
      EXPECT_EQ(CloudFigures(), ProgressSummary::Local());
    }
    Choose("pnl_cloud");
    EXPECT_EQ(Progress(), progress);
    restart();
    EXPECT_FALSE(mcm->IsModalOpen());
    EXPECT_EQ(Progress(), progress);
  }

  // Keeping the fresh record is the player's choice, and it is asked once.
  const std::string uploaded = Cloud();
  Disk().files["kti.sav"] = "cut sho";
  restart();
  Choose("pnl_local");
  EXPECT_TRUE(inventory->items.empty());
  EXPECT_FALSE(Cloud() == uploaded) << "the kept records did not go up";
  restart();
  EXPECT_FALSE(mcm->IsModalOpen());
}

// Written by a machine whose clock runs ahead, or before this one's was set back: nobody can tell which is newer.
TEST_F(SignIn, ACopyFromTheFutureIsNeverTakenUnasked) {
  Connect();
  const std::string uploaded = Cloud();
  Wardrobe::ChangeClothes(Den::HERO);
  const auto changed = den->WornClothes(Den::HERO);
  // Unlike the test of the newer copy, the clock is not moved on afterwards, so this stamp is
  // still a day ahead when the copies are compared.
  const std::string ahead = ToIso8601(game.clock.Now() + Days{1});
  ASSERT_TRUE(game.files().Write(CLOUD_FILE, ahead + uploaded.substr(uploaded.find('\n'))));
  game.Restart();
  game.Wait(SIGN_IN_SECONDS);
  ASSERT_TRUE(IsAsking());
  EXPECT_EQ(den->WornClothes(Den::HERO), changed);

  Choose("pnl_local");
  EXPECT_EQ(den->WornClothes(Den::HERO), changed);
  EXPECT_THAT(Cloud(), testing::StartsWith(ToIso8601(game.clock.Now()))) << "the local records went up";
}

TEST_F(SignIn, AChangeThatTheFiguresDoNotShowSurvivesClosingTheWindow) {
  Connect();
  // Swapping two places in a team changes the den's record but no figure, so the comparison cannot
  // rely on figures to see that the local copy is newer.
  std::swap(den->teams[RegionId::forest][0], den->teams[RegionId::forest][3]);
  SaveDen();
  const auto progress = Progress();
  game.Leave();
  game.Restart();
  game.Wait(SIGN_IN_SECONDS);
  EXPECT_TRUE(Games().IsAuthenticated());
  EXPECT_EQ(Progress(), progress);
}

TEST_F(SignIn, ACopyThatWasNotComparedSurvivesAWholeBattle) {
  Diverge();
  const std::string whole = Cloud();
  const std::string stamp = whole.substr(0, whole.find('\n') + 1);
  std::string badLastText = whole;
  // Cuts 18 bytes out and leaves the last two: of 1000 bytes, those from 980 to 997 go. The end of
  // the copy still looks closed while the text before it is broken.
  badLastText.erase(badLastText.size() - 20, 18);
  // The first three cases leave the copy whole but out of reach in time; the other four deliver
  // one that cannot be read. Both must block uploads, with different words and buttons on the
  // screen.
  const struct {
    const char* name;
    Conduct open, read;
    std::string cloud;
    bool damaged = false;
  } cases[] = {
      {"opening fails", {.fails = true}, {}, whole},
      {"reading fails", {}, {.fails = true}, whole},
      {"late", {}, {.delay = 45}, whole},
      {"cut short", {}, {}, whole.substr(0, whole.size() / 2), true},
      {"its last text damaged", {}, {}, badLastText, true},
      {"no player", {}, {}, stamp + R"({"playerJson":"","denJson":"","inventoryJson":"","jobsLogJson":""})", true},
      {"no stamp", {}, {}, whole.substr(stamp.size()), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(game.files().Write(CLOUD_FILE, c.cloud));
    Games().open = c.open;
    Games().read = c.read;
    const auto progress = Progress();
    const int coins = player->GetCoins();
    Connect();
    // Opening works again from here on, so an upload that should not happen would succeed and be
    // seen in the file.
    Games().open = {};
    game.Wait(LONGER_THAN_THE_WAIT);
    EXPECT_FALSE(mcm->IsModalOpen());
    EXPECT_EQ(Progress(), progress);
    EXPECT_EQ(player->GetCoins(), coins);
    // A copy that could not be read is no reason to give up uploads unasked.
    if (c.damaged) {
      EXPECT_THAT(game.VisibleTexts(), Contains("The cloud copy cannot be read"));
      ASSERT_TRUE(game.Find("btn_replace_cloud"));
      EXPECT_FALSE(game.Find("btn_upload"));
    } else {
      EXPECT_THAT(game.VisibleTexts(), Contains(NOT_COMPARED));
      EXPECT_FALSE(game.Find("btn_upload"));
    }

    // A battle and then leaving the game give it several occasions to save, and none may touch the
    // cloud file.
    StartBattleOnScreen(JobId::Forest_20);
    game.FinishBattle();
    game.Leave();
    EXPECT_EQ(Cloud(), c.cloud);
    // Signs out without the buttons, whatever the screen, so that the next case starts signed out
    // and can connect.
    LoginManager::SignOut();
    game.Restart();
    game.PassTitle();
  }
}

TEST_F(SignIn, ACopyThatCannotBeReadIsShownAndReplacedOnlyWhenThePlayerSaysSo) {
  const std::string json = R"({"playerJson":)";
  // The garbage is built with its length because it holds a zero byte, at which a plain C string
  // would end. The broken stamp has the right form but names a day that does not exist.
  const struct {
    const char* name;
    std::string cloud;
    bool folder = false, forbidden = false;
  } cases[] = {
      {"damaged", "2025-01-01T00:00:00Z\n" + json},
      {"empty", ""},
      {"no stamp", json},
      {"a broken stamp", "2025-02-30T00:00:00Z\n" + json},
      {"garbage", std::string("\x7f\0\xff\n\x01", 5)},
      {"a folder", "", true},
      {"no permission", "2025-01-01T00:00:00Z\n" + json, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(game.files().Write(CLOUD_FILE, c.cloud));
    // A folder takes the place of the file just written, so the path exists but has no bytes to
    // read.
    if (c.folder) {
      Disk().files.erase(CLOUD_FILE);
      Disk().folders.insert(CLOUD_FILE);
    }
    if (c.forbidden) Disk().forbidden.insert(CLOUD_FILE);
    const std::string before = Cloud();
    Connect();
    game.Wait(LONGER_THAN_THE_WAIT);
    EXPECT_THAT(game.VisibleTexts(), Contains("The cloud copy cannot be read"));
    EXPECT_FALSE(game.Find("btn_upload"));
    game.Tap("btn_replace_cloud");
    EXPECT_THAT(game.VisibleTexts(), Contains("Replace the cloud copy?"));
    // Refusing must change nothing, and a save requested by the code straight afterwards must not
    // go up either.
    game.Tap("btn_replace_no");
    SaveToCloud();
    game.Tick(2);
    EXPECT_EQ(Cloud(), before);

    game.Tap("btn_replace_cloud");
    game.Tap("btn_replace_yes");
    game.Tick(2);
    if (c.folder) {
      // Nothing can be written in its place, and the player is told so as before.
      EXPECT_THAT(game.VisibleTexts(), Contains("The cloud copy cannot be read"));
      EXPECT_TRUE(game.Find("btn_replace_cloud"));
      // The folder has to go before the next case can write its file under the same name.
      Disk().folders.clear();
    } else {
      EXPECT_TRUE(CloudHoldsTheLiveFigures());
      EXPECT_TRUE(game.Find("btn_upload")->Get<Button>()->interactable);
      EXPECT_FALSE(game.Find("btn_replace_cloud"));
    }
    Disconnect();
  }
}

TEST_F(SignIn, AnUploadOnItsWayDoesNotSlipIntoTheNextSignIn) {
  Connect();
  const std::string before = Cloud();
  // Set after the first sign-in, so the upload below is still opening the file when the player
  // signs out and in again.
  Games().open.delay = 5;
  player->AddCoins(1);
  game.Tap("btn_upload");
  Disconnect();
  Connect();
  // Long enough for the old upload's five seconds to run out and for the new comparison, which is
  // delayed as well, to finish.
  game.Wait(10);
  EXPECT_TRUE(IsAsking());
  EXPECT_EQ(Cloud(), before);
}

TEST_F(SignIn, TheComparisonWaitsForItsOwnScreenButNotBeyondTheWait) {
  Diverge();
  // Connect() waits 1.5 seconds, so the player is already on the home screen when the copy arrives
  // after five. The question must then wait for the settings screen.
  Games().read = {.delay = 5};
  Connect();
  game.Tap("btn_home");
  game.Wait(LONGER_THAN_THE_WAIT);
  EXPECT_FALSE(mcm->IsModalOpen());
  game.Tap("btn_settings");
  game.Wait(1);
  ASSERT_TRUE(IsAsking());
  Choose("pnl_local");
  Disconnect();
  // The copies differ again, so any comparison made below would open the window and be noticed.
  player->AddCoins(1);

  // A read that ends after the wait, or fails, is never compared, wherever the player waits and goes afterwards.
  const std::string before = Cloud();
  for (const Conduct read : {Conduct{.delay = 45}, Conduct{.fails = true}}) {
    for (const bool away : {false, true}) {
      Games().read = read;
      Connect();
      if (away) game.Tap("btn_home");
      game.Wait(LONGER_THAN_THE_WAIT);
      // Reading works again once the wait is over. A late second attempt would therefore succeed,
      // and the missing window proves that there is none.
      Games().read = {};
      if (!away) game.Tap("btn_home");
      game.Tap("btn_settings");
      game.Wait(1);
      EXPECT_FALSE(mcm->IsModalOpen());
      EXPECT_THAT(game.VisibleTexts(), Contains(NOT_COMPARED));
      EXPECT_FALSE(game.Find("btn_upload"));
      SaveToCloud();
      game.Tick(2);
      EXPECT_EQ(Cloud(), before);
      Disconnect();
    }
  }
  Connect();
  EXPECT_TRUE(IsAsking()) << "the next sign-in compares";
}

TEST_F(SignIn, AConflictAsksWhateverElseIsGoingOnAndTheWelcomeIsDropped) {
  Connect();
  const auto progress = Progress();
  // The settings survive, so the game signs in by itself while the agreement, an update and the
  // welcome all want the screen.
  DeleteProgress();
  game.Restart();
  game.localServices().updates.download.silent = true;
  game.localServices().updates.Announce(24);
  game.Wait(0.3);
  game.Tap("btn_accept");
  game.Wait(5);
  ASSERT_TRUE(IsAsking());
  // The welcome for a new player is under way beneath the question. Taking the veteran's copy must
  // end it.
  EXPECT_EQ(activeInteractionId, InteractionId::Welcome_PrePack);

  Choose("pnl_cloud");
  EXPECT_FALSE(mcm->IsModalOpen());
  EXPECT_EQ(activeInteractionId, InteractionId::none);
  EXPECT_EQ(Progress(), progress);
}

TEST_F(SignIn, TheWonWindowComesBackWithoutAJobThatTheCloudCopyHasNotReached) {
  Diverge();
  // Taken before the win, so this is the jobs log that the cloud copy holds.
  const std::string jobs = GetJobsLogJson();
  Win(JobId::Cold_50);
  ASSERT_TRUE(game.Find("spr_btn_next"));
  game.Tap("spr_gp");
  // The second tap must not start another sign-in; the log below counts the event once.
  game.Tap("spr_gp");
  game.Wait(SIGN_IN_SECONDS);
  EXPECT_EQ(std::ranges::count(log, "event: btn_gp_connect screen=result_ok"), 1);
  // Going back must not close the question without an answer.
  game.Back();
  ASSERT_TRUE(IsAsking());

  Choose("pnl_cloud");
  EXPECT_EQ(mcm->ModalId(), ScreenId::Result_OK);
  EXPECT_FALSE(game.Find("spr_btn_next"));
  EXPECT_FALSE(game.Find("spr_gp"));
  EXPECT_EQ(GetJobsLogJson(), jobs);
}

TEST_F(SignIn, CanBeTriedAgainAfterAFailure) {
  Games().signIn.fails = true;
  Connect();
  EXPECT_THAT(game.VisibleTexts(), IsSupersetOf({GetString("NO_GP"), GetString("NO_GP_HELP")}));
  // Were it set after a failure, the game would count the player as connected.
  EXPECT_FALSE(settings->gamesServiceActivated);
  game.Tap(CANVAS_CENTRE);
  EXPECT_THAT(game.VisibleTexts(), Not(Contains(GetString("NO_GP"))));

  Games().signIn.fails = false;
  Connect();
  EXPECT_TRUE(CloudHoldsTheLiveFigures());
  game.Tap("btn_leaderboards");
  EXPECT_TRUE(game.Find("leaderboards"));
  EXPECT_THAT(log, IsSupersetOf({"event: btn_gp_connect screen=settings", "event: btn_show_leaderboards"}));
}

TEST_F(SignIn, TheButtonsAlongTheWaySendTheirEvents) {
  Connect();
  player->AddButterflyCoins(1);
  EXPECT_EQ(Games().Scores()["butterflies"], player->coinsFromButterflies);
  Disconnect();
  ShowBriefing(game, JobId::Forest_10);
  game.Tap("btn_team_auto");
  game.Tap("btn_team_change");
  EXPECT_THAT(log,
              IsSupersetOf({"event: btn_gp_disconnect", "event: btn btn=obj_auto", "event: btn btn=obj_edit_team"}));
  EXPECT_THAT(log, Contains("event: btn_play matches=" + std::to_string(player->matchesAny)));
}

// The gems tell one game's history from another's, and within a history the coins only grow.
class AnyOrder : public SignIn {
 protected:
  // With 7 gems, 12 coins continue 10 coins; 9 coins do not, and neither does any sum with 8 gems.
  static bool Continues(const ProgressSummary& later, const ProgressSummary& earlier) {
    return later.gems == earlier.gems && later.coins >= earlier.coins;
  }

  void UpsetTheService() {
    const Conduct troubles[] = {{.delay = 0.5}, {.delay = 4}, {.delay = 45}, {.fails = true}, {.silent = true}};
    // Each request has one chance in three of trouble, drawn from the five kinds; otherwise it
    // behaves normally again.
    for (Conduct* request : {&Games().signIn, &Games().open, &Games().read, &Games().commit}) {
      *request = dice.Next(3) == 0 ? troubles[dice.Next(std::ssize(troubles))] : Conduct{};
    }
  }

  void Relaunch() {
    if (dice.Next(2) == 0) game.Leave();
    // Brings the gems to a number that no history has had: with 5 gems and a newest history of 7,
    // it adds 3 to reach 8.
    if (dice.Next(2) == 0) player->AddGems(++newestHistory - player->GetGems());  // As if played elsewhere.
    local = ProgressSummary::Local();
    game.Restart();
    UpsetTheService();
  }

  void Answer() {
    const bool keepsLocal = dice.Next(2) == 0;
    // The model changes before the tap, because the checks after this step already compare the
    // game with it.
    if (!keepsLocal) local = cloud;
    cloudGivenUp |= keepsLocal;
    Choose(keepsLocal ? "pnl_local" : "pnl_cloud");
    ++answers;
  }

  void TapSomething() {
    const char* buttons[] = {"btn_play", "btn_settings", "btn_home",  "btn_gp_connect",    "btn_upload",
                             "spr_gp",   "spr_btn_home", "pnl_no_gp", "btn_gp_disconnect", "btn_yes"};
    const char* name = buttons[dice.Next(std::ssize(buttons))];
    // Taps the place where the button is, as a player would, even if a window lies over it.
    if (const Node* button = game.Find(name)) game.Tap(Driver::CentreOf(*button));
  }

  void DoSomething() {
    // Of 100 rolls, 1 relaunches, 3 upset the service, 2 wait and 6 add a coin. While the game
    // asks, 18 more give an answer and the rest let time pass; otherwise 3 may win a battle and
    // the rest tap a button.
    const int roll = dice.Next(100);
    if (roll < 1) return Relaunch();
    if (roll < 4) return UpsetTheService();
    if (roll < 6) return game.Wait(dice.Next(LONGER_THAN_THE_WAIT));
    if (roll < 12) return player->AddButterflyCoins(1);
    if (IsAsking()) return roll < 30 ? Answer() : game.Tick();
    if (roll < 15 && game.Find("btn_map") && !mcm->IsModalOpen()) return Win(JobId::Forest_10);
    TapSomething();
  }

  Random dice{static_cast<uint64_t>(GTEST_FLAG_GET(random_seed))};  // Other walks: --gtest_random_seed=N.
  ProgressSummary local;
  ProgressSummary cloud;
  bool cloudGivenUp = false;
  int newestHistory = player->GetGems();
  int answers = 0;
};

TEST_F(AnyOrder, NeitherCopyIsLostUnlessThePlayerGivesItUp) {
  Connect();
  local = cloud = ProgressSummary::Local();
  std::string bytes = Cloud();
  for (int step = 0; step < 5000; ++step) {
    // Keeps the walk from running out of energy, without which no more battles could start.
    player->GainEnergy();
    DoSomething();
    ASSERT_TRUE(Continues(ProgressSummary::Local(), local)) << "step " << step;
    local = ProgressSummary::Local();
    if (bytes == Cloud()) continue;
    bytes = Cloud();
    const ProgressSummary uploaded = CloudFigures().value();
    // The exchange comes first so that every upload uses up the permission, even one that
    // continues the history. One answer thus excuses one upload only.
    ASSERT_TRUE(std::exchange(cloudGivenUp, false) || Continues(uploaded, cloud)) << "step " << step;
    cloud = uploaded;
  }
  // Without conflicts the checks above would pass while testing little.
  EXPECT_GT(answers, 3) << "the walk no longer reaches the conflict window";
}

}  // namespace
}  // namespace fern
