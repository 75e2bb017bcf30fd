#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include "app/application.h"
#include "engine/problems.h"
#include "meta/settings.h"
#include "shell/dialogs/confirm_renderer.h"
#include "shell/register_shell.h"
#include "shell/shop_screen.h"
#include "support/fresh_game.h"

namespace fern {
namespace {

using enum ScreenId;
using GameControl::cnv_modal;

std::string trace;

// Stands in for every screen, and notes what is asked of it.
struct StandIn : ShopScreen, RankUpTarget {
  // Cuts the prefix off the node's name, so that go_scr_shop being shown reads "shop+ ".
  void Note(const std::string& what) { trace += node->name.substr(std::string_view("go_scr_").size()) + what + " "; }

  // The manager must already point to the screen when it calls this; if not, the odd mark spoils
  // the comparison.
  void OnShow() override { Note(mcm->go_scr_active == node || mcm->go_scr_active_modal == node ? "+" : "+too early"); }
  void OnHide() override { Note("-"); }
  void Reset() override { Note(".Reset"); }
  void OnReturn() override { Note(".OnReturn"); }
  void CleanUp() override { Note(".CleanUp"); }
  void Reset(MenuOption so) override { Note(so == MenuOption::ShopCoins ? ".coins" : ".gems"); }
  void ShowCoins() override { Note(".ShowCoins"); }
  void InstantAdvance() override { Note(".InstantAdvance"); }
};

class Switcher : public FreshGame {
 protected:
  Switcher() {
    std::filesystem::create_directories(folder);
    for (const char* real : {"/shell", "/styles"})
      std::filesystem::create_symlink(RESOURCES_FOLDER + real, folder + real);
    EXPECT_TRUE(DiskFileStore(folder).Write("stand_in.xml", R"(<node component="StandIn"/>)"));
    RegisterShell();
    FERN_REGISTER_COMPONENT(StandIn);
    // Has to come after RegisterShell, whose entries for these screens are replaced here.
    for (const ScreenEntry& entry : AllScreens()) {
      if (entry.id != Confirm) RegisterScreen(entry.id, "stand_in");
    }
    stage.emplace(StageSetup{folder, BAKED_FOLDER, FERN_FONT_FILE, 540, 960, {.sheets = {"modal"}}});
    Node* scene = stage->root().Spawn("shell/canvases");
    cnv_modal = scene->Need("cnv_modal");
    mcm = scene->Need<MainCanvasManager>("cnv_main");
    mcm->audio = &audio;
    stage->Tick();
    // Drops what the start itself noted, so each test begins with an empty trace.
    trace.clear();
  }
  ~Switcher() override {
    for (const ScreenEntry& entry : AllScreens()) RegisterScreen(entry.id, "");
    std::filesystem::remove_all(folder);
    Problems::Take();
  }

  // Empties the trace as it hands it over, so each check sees just what happened since the last
  // one.
  static std::string Trace() { return std::exchange(trace, ""); }

  const std::string folder = testing::TempDir() + "fern_switcher_" + std::to_string(getpid());
  Audio audio{BAKED_FOLDER};
  // Optional because it can be built only once the folder and the registrations are ready, in the
  // constructor's body.
  std::optional<Stage> stage;
};

TEST_F(Switcher, EachScreenIsResetOrNotAsItsKindSays) {
  // The last column is where GoBack would lead. The same screen again, or a window such as Help,
  // changes nothing; Creature_Detail is shown without a Reset and leaves the way back at
  // Creatures.
  const std::tuple<ScreenId, std::string, ScreenId> steps[] = {
      {Shop, "home- shop+ ", Home},
      {Shop, "", Home},
      {Help, "", Home},
      {Message, "", Home},
      {Creatures, "shop- creatures+ creatures.Reset ", Creatures},
      {Creature_Detail, "creatures- creature_detail+ ", Creatures},
      {Home, "creature_detail- home+ home.Reset ", Home}};
  for (const auto& [screen, expected, back] : steps) {
    mcm->SetActive(screen);
    EXPECT_EQ(Trace(), expected) << screen;
    EXPECT_EQ(mcm->scrBack, back) << screen;
  }
  mcm->scrBack = Map;
  mcm->GoBack();
  EXPECT_EQ(Trace(), "home- map+ map.Reset ");
  mcm->scrBack = Shop;
  mcm->GoBack();
  EXPECT_EQ(Trace(), "map- shop+ shop.OnReturn ");
}

TEST_F(Switcher, TheWhoStartsWindowLiesOverTheBattleAndSurvivesAWindowOverIt) {
  mcm->SetActive(Game);
  Trace();
  mcm->SetActive(Speed);
  mcm->ShowModal(Exit);
  mcm->CloseModal();
  EXPECT_TRUE(mcm->ObjectOf(Speed)->IsShown());
  mcm->GoBack();
  // There is no "game-" in the trace: the battle stays shown under the window and is told of the
  // return at the end.
  EXPECT_EQ(Trace(), "speed+ exit+ exit- speed- game.OnReturn ");
  EXPECT_FALSE(cnv_modal->IsShown());
}

TEST_F(Switcher, NoWindowAndNoDimmingIsLeftBehind) {
  mcm->ShowModal(GameMenu);
  mcm->ShowModal(Exit);
  // The open question is not replaced: the call returns the window already there, and the trace
  // has no message in it.
  EXPECT_EQ(mcm->ShowModal(Message), mcm->ObjectOf(Exit));
  EXPECT_EQ(Trace(), "game_menu+ game_menu- exit+ ");
  mcm->SetActive(Home);
  EXPECT_FALSE(cnv_modal->IsShown() || mcm->go_scr_active_modal);

  mcm->ShowModal(Result_OK);
  mcm->SetActive(Objectives);
  EXPECT_FALSE(cnv_modal->IsShown() || mcm->IsModalOpen());
  Trace();
  mcm->SetActive(Speed);
  EXPECT_EQ(Trace(), "speed+ ");
}

TEST_F(Switcher, WithSoundOffNothingStartsAndNothingStops) {
  mcm->PlayMusic("sounds/snd_island", true);
  GameControl::settings->sound = false;
  mcm->PlaySound("sounds/snd_coin");
  mcm->PlayMusic("sounds/snd_path_cold", true);
  mcm->StopMusic();
  EXPECT_EQ(audio.music(), "sounds/snd_island");
  EXPECT_EQ(audio.TimesPlayed("sounds/snd_coin"), 0);
}

TEST_F(Switcher, TheYesOfAQuestionLeadsOnFromWhereItWasAsked) {
  using Ask = void (*)(ConfirmRenderer*);
  const Ask coins = [](auto* window) { window->InitConfirmNotEnoughCoins(); };
  const Ask gems = [](auto* window) { window->InitConfirmNotEnoughGems(); };
  const Ask rankUp = [](auto* window) { window->InitConfirmProgressGems(5); };
  // A shop shows its own coins; elsewhere the screen is cleaned up and left for shop_2, opened at
  // the currency that was short. The rank-up is carried out by the screen that asked.
  const std::tuple<ScreenId, Ask, std::string> cases[] = {
      {Shop, coins, "shop.ShowCoins "},
      {Objectives, coins, "objectives.CleanUp objectives- shop_2+ shop_2.coins "},
      {Creature_Detail, gems, "creature_detail.CleanUp creature_detail- shop_2+ shop_2.gems "},
      {Creature_Detail, rankUp, "creature_detail.InstantAdvance "}};
  for (const auto& [screen, ask, expected] : cases) {
    mcm->SetActive(screen);
    Trace();
    ask(mcm->ShowModal<ConfirmRenderer>(Confirm));
    mcm->go_scr_active_modal->Need<Button>("btn_yes")->Click();
    EXPECT_EQ(Trace(), expected);
    EXPECT_FALSE(mcm->IsModalOpen());
  }
}

}  // namespace
}  // namespace fern
