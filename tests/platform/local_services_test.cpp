#include "platform/local_services.h"

#include <gmock/gmock.h>

namespace fern {
namespace {

using testing::ElementsAre;
using testing::Pair;
using enum SavedGameStatus;

class Local : public testing::Test {
 protected:
  Local() {
    // The sink holds this fixture's address, so the destructor has to replace it before the log
    // goes away.
    SetLogSink([this](std::string_view line) { log.emplace_back(line); });
  }
  ~Local() override { SetLogSink({}); }

  // The tests that need an account call this first, and again after a restart, because a new set
  // of services starts signed out.
  void SignIn() {
    local->games.Authenticate([](bool) {});
    local->courier.Advance(1);
  }

  // Asks and then delivers at once. If no answer has come after an advance of zero, value() throws
  // and the test fails instead of reading a made-up status.
  SavedGameStatus Commit(const std::string& name, const std::string& bytes) {
    std::optional<SavedGameStatus> answer;
    local->games.CommitSavedGame({.name = name}, bytes, [&](SavedGameStatus status, auto&) { answer = status; });
    local->courier.Advance(0);
    return answer.value();
  }

  std::pair<SavedGameStatus, std::string> Read() {
    std::optional<std::pair<SavedGameStatus, std::string>> answer;
    local->games.ReadSavedGame({.name = "kt_save"}, [&](auto status, auto& bytes) { answer = {status, bytes}; });
    local->courier.Advance(0);
    return answer.value();
  }

  SimulatedDevice device;
  MemoryFileStore files;
  MemoryFileStore cache;
  ManualClock clock{Utc({2025, 6, 10, 12})};
  // Declared after the device, stores and clock that it is built from, so it is also destroyed
  // before them. Being optional, it can be built again in place while they keep their contents.
  std::optional<LocalServices> local{std::in_place, device, files, cache, clock};
  std::vector<std::string> log;
};

TEST_F(Local, AnAnswerComesLaterOrFailsOrNeverComes) {
  // Each row gives a conduct, the seconds waited and the answer expected by then, where nullopt
  // means none yet. With a delay of 30, a wait of 29 brings nothing and a wait of 30 brings
  // success, so the limit itself counts as due.
  const std::tuple<Conduct, double, std::optional<bool>> cases[] = {{{}, 0, true},
                                                                    {{.fails = true}, 0, false},
                                                                    {{.delay = 30}, 29, std::nullopt},
                                                                    {{.delay = 30}, 30, true},
                                                                    {{.silent = true}, 1000, std::nullopt}};
  for (const auto& [conduct, wait, expected] : cases) {
    local.emplace(device, files, cache, clock);
    local->games.signIn = conduct;
    std::optional<bool> answer;
    local->games.Authenticate([&](bool success) { answer = success; });
    // Even with no delay, the answer must not come from inside the call.
    EXPECT_FALSE(answer || local->games.IsAuthenticated());
    local->courier.Advance(wait);
    EXPECT_EQ(answer, expected);
    EXPECT_EQ(local->games.IsAuthenticated(), expected.value_or(false));
  }
}

TEST_F(Local, ASavedGameOutlivesTheRunAndDamageIsNotTakenForEmptiness) {
  // The length is given because the text holds a zero byte: 3 + 1 + 5 + 1 + 8 makes 18. Without it
  // the string would end after "lines".
  const std::string bytes("two\nlines\0and more", 18);
  EXPECT_EQ(Commit("kt_save", bytes), AuthenticationError);
  SignIn();
  // A game that was never saved reads as success with no bytes, which is what damage must be told
  // apart from below.
  EXPECT_THAT(Read(), Pair(Success, ""));
  EXPECT_EQ(Commit("../ktp.sav", bytes), BadInputError);
  EXPECT_EQ(Commit("kt_save", bytes), Success);
  // The failed write must leave the earlier bytes whole, as the read after the restart shows.
  files.failWrites = true;
  EXPECT_EQ(Commit("kt_save", "lost"), InternalError);

  const Instant written = clock.Now();
  // A day passes so that the time of the save cannot be mistaken for the time of the restart.
  clock.Advance(Days{1});
  local.emplace(device, files, cache, clock);
  SignIn();
  Instant lastModified;
  // The answer to this request is still waiting here. The advance inside the next Read() delivers
  // it, so lastModified is looked at after that.
  local->games.OpenSavedGame("kt_save", [&](auto, const SavedGameMetadata& game) { lastModified = game.lastModified; });
  EXPECT_THAT(Read(), Pair(Success, bytes));
  EXPECT_EQ(lastModified, written);

  // In turn: nothing at all, no first line to part from the rest, a first line that is no date,
  // and a date that cannot exist.
  for (const std::string& unreadable :
       std::vector<std::string>{"", "rubbish", "{}\n" + bytes, "2025-13-40T99:00:00Z\n" + bytes}) {
    files.files.at("cloud/kt_save") = unreadable;
    EXPECT_THAT(Read(), Pair(DataUnreadable, "")) << unreadable;
  }
}

TEST_F(Local, LeaderboardsKeepTheBestScoreReportedWhileSignedIn) {
  local->games.ReportScore("matches", 999);
  SignIn();
  for (const int score : {10, 30, 20}) local->games.ReportScore("matches", score);
  // A score of zero still makes an entry, while the 999 reported before the sign-in leaves no
  // trace.
  local->games.ReportScore("butterflies", 0);
  EXPECT_THAT(local->games.Scores(), ElementsAre(Pair("butterflies", 0), Pair("matches", 30)));
}

TEST_F(Local, AVideoRewardsOnceAndOnlyWhenWatchedToItsEnd) {
  for (const bool watched : {true, false}) {
    std::string trace;
    local->videos.present = [&](const auto& finished) { finished(watched); };
    std::shared_ptr<RewardedAd> ad = local->videos.CreateAd("unit");
    ad->onLoaded = [&] { trace += "loaded "; };
    ad->onRewarded = [&](int, auto&) { trace += "reward "; };
    ad->onClosed = [&] {
      // The test gives up its own reference while the callback runs and then still uses what the
      // callback captured, so the services must keep the ad alive until it returns.
      ad.reset();
      trace += "closed";
    };
    ad->Load();
    // This comes before the ad has loaded and must show nothing. Of the two calls after loading,
    // the second must not bring a second reward or closing.
    ad->Show();
    local->courier.Advance(0);
    ad->Show();
    ad->Show();
    EXPECT_EQ(trace, "loaded ");
    local->courier.Advance(0);
    EXPECT_EQ(trace, watched ? "loaded reward closed" : "loaded closed");
  }
}

TEST_F(Local, OnlyLinksThatAreSetAreOpened) {
  EXPECT_FALSE(local->links.OpenSitePage("/terms-of-use.html") || local->links.OpenStorePage() ||
               local->links.OpenSupportMail());
  // The || goes on only while each call returns false, so three lines also prove that all three
  // links were tried and refused.
  EXPECT_EQ(log.size(), 3u);

  // Set after the services were built, so the addresses must be looked up when a link is opened.
  local->deployment = {.site = "https://site.example", .store = "https://store.example", .supportAddress = "a@example"};
  local->links.OpenSitePage("/terms-of-use.html");
  local->links.OpenStorePage();
  local->links.OpenSupportMail();
  EXPECT_THAT(device.openedUrls, ElementsAre("https://site.example/terms-of-use.html",
                                             "https://store.example/store/apps/details?id=fernhollows",
                                             "mailto:a@example?subject=FernHollows"));
}

TEST_F(Local, ASharedPictureIsKeptUnderANewNameAndNothingIsOpened) {
  EXPECT_EQ(local->links.Share("subject", "text", "one"), "/fern-hollows-1.png");
  EXPECT_EQ(cache.Read("shared_img.png"), "one");
  cache.failWrites = true;
  EXPECT_EQ(local->links.Share("subject", "text", "two"), "/fern-hollows-2.png") << "the copy in the cache is a spare";
  device.pictures.failWrites = true;
  // The failed attempt still uses up its number, as the log line for picture 3 below shows.
  EXPECT_EQ(local->links.Share("subject", "text", "three"), std::nullopt);

  EXPECT_THAT(device.pictures.files, ElementsAre(Pair("fern-hollows-1.png", "one"), Pair("fern-hollows-2.png", "two")));
  EXPECT_THAT(device.openedUrls, testing::IsEmpty());
  EXPECT_THAT(log, testing::Contains("Shared picture saved as /fern-hollows-1.png: subject: text"));
  EXPECT_THAT(log, testing::Contains("Could not write /fern-hollows-3.png"));
}

}  // namespace
}  // namespace fern
