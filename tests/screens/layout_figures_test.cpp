#include <functional>

#include "meta/den.h"
#include "meta/jobs_log.h"
#include "meta/missions.h"
#include "playtest/finish_battle.h"
#include "playtest/short_cuts.h"
#include "screens/battle/battle_scene.h"
#include "shell/widgets/creature_renderer.h"
#include "shell/world_screens.h"
#include "support/on_screen.h"
#include "veteran/veteran.h"

namespace fern {
namespace {

using testing::Pointwise;

constexpr float MIDDLE = 768;
constexpr PixelSize NARROW{1080, 2400};  // 9:20
constexpr PixelSize PHONE{1080, 1920};   // 9:16
constexpr PixelSize WIDE_PHONE{1200, 2000};
constexpr PixelSize TABLET{1536, 2048};  // 3:4

std::vector<float> Across(const std::vector<Node*>& nodes) {
  std::vector<float> xs;
  for (const Node* node : nodes) xs.push_back(node->WorldPosition().x - MIDDLE);
  return xs;
}

std::vector<float> CellOfAFight(Driver&) {
  StartBattleOnScreen(JobId::Swamp_260);  // Eight columns by seven rows.
  return {SceneOnScreen().Board().CellSize()};
}

// The height above the canvas's lower edge at which the user's centre figure stands.
std::vector<float> FightersFloor(Driver& game) {
  StartBattleOnScreen(JobId::Swamp_260);
  return {game.Find("creature_1")->WorldPosition().y};
}

std::vector<float> BriefingItems(Driver& game) {
  ShowBriefing(game, JobId::Forest_30);
  return Across(game.Find("go_items")->Children());
}

std::vector<float> HomeFigures(Driver& game) {
  return Across({game.Find("go_creature_3"), game.Find("go_creature_0"), game.Find("go_creature_1"),
                 game.Find("go_creature_2"), game.Find("go_creature_4")});
}

// The first row across, then the first column down.
std::vector<float> CollectionCards(Driver& game) {
  mcm->SetActive(ScreenId::Creatures);
  game.Tick();
  const std::vector<Node*> cards = game.Find("go_grid")->Children();
  const float top = cards[0]->WorldPosition().y;
  std::vector<Node*> firstRow;
  std::vector<float> down;
  for (Node* card : cards) {
    const float y = card->WorldPosition().y - top;
    if (y == 0) firstRow.push_back(card);
    if (card != cards[0] && down.size() < 2 && y < (down.empty() ? 0 : down.back())) down.push_back(y);
  }
  std::vector<float> figures = Across(firstRow);
  figures.insert(figures.end(), down.begin(), down.end());
  return figures;
}

std::vector<float> RankUpNeeds(Driver& game) {
  mcm->SetActive<CreatureViewer>(ScreenId::Creature_Detail)->Init(GameControl::den->FindCreature(VETERAN_READY_CARD));
  game.Tick();
  game.Tap("btn_bot_progress");
  return Across(game.Find("go_rows")->Children());
}

// Where the foot of the forest trail stands when it opens with that many jobs reached.
std::function<std::vector<float>(Driver&)> TrailWithJobsReached(int reached) {
  return [reached](Driver& game) {
    std::vector<JobId> jobs = MissionFactory::GetMission(MissionId::forest).jobsIds;
    jobs.resize(reached);
    GameControl::jobsLog->activeJobs.clear();
    for (const JobId job : jobs) GameControl::jobsLog->Open(job);
    mcm->SetActive<PathScreen>(ScreenId::Path)->Init(MissionId::forest);
    game.Tick();
    return std::vector{game.Find("go_path")->position.y};
  };
}

struct Figures {
  const char* name;
  PixelSize size;
  std::function<std::vector<float>(Driver&)> measure;
  std::vector<float> expected;
};

// Spacings follow the whole canvas (1536 x 2048), not the part of it that a window shows, unless a note says
// otherwise.
const Figures CASES[] = {
    // The board may take 0.565 of the height, and 0.5 only in a fight on a tablet.
    {"FightCellOnAWidePhone", WIDE_PHONE, CellOfAFight, {153.6f}},
    {"FightCellOnAPhone", PHONE, CellOfAFight, {144}},
    {"FightCellOnATablet", TABLET, CellOfAFight, {146.29f}},
    // The user's fighters stand just above the ability bar, however much shorter a narrow screen makes the board.
    {"FightersOnANarrowPhone", NARROW, FightersFloor, {260}},
    {"FightersOnAPhone", PHONE, FightersFloor, {260}},

    // Findable items 0.0675 x 2048 apart.
    {"BriefingItemsOnANarrowPhone", NARROW, BriefingItems, {-207.36f, -69.12f, 69.12f, 207.36f}},
    {"BriefingItemsOnATablet", TABLET, BriefingItems, {-207.36f, -69.12f, 69.12f, 207.36f}},

    // Left and right backup, left, centre and right front. On a narrow phone they stand closer in: a wide creature
    // would be cut by the edges.
    {"HomeFiguresOnANarrowPhone", NARROW, HomeFigures, {-275, -250, 0, 250, 275}},
    {"HomeFiguresOnAPhone", PHONE, HomeFigures, {-322.56f, -288.77f, 0, 288.77f, 322.56f}},
    {"HomeFiguresOnATablet", TABLET, HomeFigures, {-376.32f, -353.28f, 0, 353.28f, 376.32f}},

    // Columns 0.24 x 1536 apart; rows 460, which leaves the filter's notice clear of the last.
    {"CollectionOnANarrowPhone", NARROW, CollectionCards, {-184.32f, 184.32f, -460.08f, -920.16f}},
    {"CollectionOnAPhone", PHONE, CollectionCards, {-368.64f, 0, 368.64f, -460.08f, -920.16f}},
    {"CollectionOnATablet", TABLET, CollectionCards, {-552.96f, -184.32f, 184.32f, 552.96f, -460.08f, -920.16f}},

    // Three needs, 0.088 x 2048 apart.
    {"RankUpNeedsOnANarrowPhone", NARROW, RankUpNeeds, {-180.22f, 0, 180.22f}},
    {"RankUpNeedsOnATablet", TABLET, RankUpNeeds, {-180.22f, 0, 180.22f}},

    // The trail turns to the screenful that holds the furthest job: job 14 stands 96 units above its foot, 25 at 1664,
    // 29 at 168...
    {"TrailAtTheSecondScreenful", PHONE, TrailWithJobsReached(14), {-3072}},
    {"TrailAtTheSecondScreenfulHigherUp", TABLET, TrailWithJobsReached(25), {-3072}},
    {"TrailAtTheThirdScreenful", NARROW, TrailWithJobsReached(29), {-5120}},
    // ...unless its lower edge would cut the button (job 13 at 8, job 28 at 80), or the title would (job 11 at 1780).
    {"TrailPastACutAtTheBottom", PHONE, TrailWithJobsReached(13), {-2680}},
    {"TrailPastACutAtTheBottomHigherUp", NARROW, TrailWithJobsReached(28), {-4800}},
    {"TrailPastTheTitle", TABLET, TrailWithJobsReached(11), {-1156}},
};

void PrintTo(const Figures& figures, std::ostream* out) { *out << figures.name; }

class LayoutFigures : public OnScreen, public testing::WithParamInterface<Figures> {};

TEST_P(LayoutFigures, StandWhereTheyShould) {
  Driver& game = LaunchVeteran({.size = GetParam().size});
  EXPECT_THAT(GetParam().measure(game), Pointwise(testing::FloatNear(0.01f), GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(AtEveryShape, LayoutFigures, testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fern
