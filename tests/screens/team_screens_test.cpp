/*
 * Plays the team editor, the swap window and the creature carousel with presses, taps and swipes,
 * then compares the team's cards with a copy taken at launch. The shared fixture launches a
 * veteran and can cut the den down to known candidates; the derived fixtures open one screen and
 * find cards by their nodes. A test first uses its copy as the old team, then writes the expected
 * change into it and compares again after a restart. The den must be cut before a screen is
 * opened, because the indexes and sizes checked later rest on it.
 */
#include <fmt/core.h>

#include "core/lists.h"
#include "engine/input.h"
#include "meta/team_changes.h"
#include "screens/cards.h"
#include "screens/collection/creature_select.h"
#include "screens/collection/team_editor.h"
#include "shell/widgets/creature_renderer.h"

namespace fern {
namespace {

using GameControl::den;
using testing::Each;
using testing::Field;
using testing::IsEmpty;
using testing::Pointee;
using testing::SizeIs;

class TeamScreens : public OnScreen {
 protected:
  // Leaves the player only the team and that many other creatures of one side.
  std::vector<CreaturePtr> KeepCandidates(PositionId side, int count) {
    // The list is taken before anything is erased. Only its first count entries stay; count must
    // not exceed its size, since resize would pad it with empty pointers.
    std::vector<CreaturePtr> kept = TeamChanges::Candidates(side);
    kept.resize(count);
    // Team members survive whatever their side, so a count of 0 leaves the team alone.
    std::erase_if(den->creatures,
                  [&](const CreaturePtr& c) { return !Contains(kept, c) && !Contains(TeamCards(), c->cardId); });
    return kept;
  }
  void ExpectSavedTeam(Den::TeamCards expected) {
    // Restarting before the read makes a change that lived only in the running session fail the
    // comparison.
    game.Restart();
    EXPECT_EQ(TeamCards(), expected);
  }

  // Members are initialised in the order they are declared, so the game is running by the time
  // TeamCards() fills the copy.
  Driver& game = LaunchVeteran({.everyCreature = true});
  Den::TeamCards team = TeamCards();
};

class TeamEditing : public TeamScreens {
 protected:
  void Open(JobId job) {
    GameControl::SetActiveJob(job);
    mcm->SetActive(ScreenId::Objectives);
    game.Tick();
    game.Tap("btn_team_change");
  }
  void OpenUnfiltered() {
    // The job opens the strip filtered by region. The filter is tapped until the strip equals the
    // unfiltered candidates in both content and order, which is the loop's only exit.
    Open(JobId::Cold_50);
    while (Strip() != TeamChanges::Candidates(RegionId::any)) game.Tap("btn_region_filter");
  }
  std::vector<CreaturePtr> Strip() { return CreaturesIn(game.Find("pnl_scroll_back")); }
  Vec2 Candidate(int index) { return CardsIn(game.Find("pnl_scroll_back")).at(index)->node->WorldPosition(); }
  Vec2 Place(int position) { return CardsIn(game.Find("go_team")).at(position)->node->WorldPosition(); }
  // A place counts as lit while its card's node is on the "moving" layer. Positions come back in
  // ascending order.
  std::vector<int> LitPlaces() {
    std::vector<int> lit;
    const auto cards = CardsIn(game.Find("go_team"));
    for (int position = 0; position < Team::MAX_SIZE; ++position) {
      if (cards[position]->node->layer() == "moving") lit.push_back(position);
    }
    return lit;
  }
};

TEST_F(TeamEditing, ACandidateLandsOnlyWhereItsSideMayStand) {
  const CreaturePtr backup = KeepCandidates(PositionId::left_back, 1)[0];
  OpenUnfiltered();
  const Vec2 home = Candidate(0);
  // Press and release are sent apart, with a tick between, so that the lit places can be read in
  // the middle of the drag.
  game.stage().input().Press(home);
  game.Tick();
  EXPECT_THAT(LitPlaces(), testing::ElementsAre(Team::LEFT, Team::LEFT_BACKUP));
  // The centre is not among the lit places, so the card must return home and the lights go out.
  game.stage().input().Release(Place(Team::CENTER));
  game.Tick(2);
  EXPECT_EQ(TeamCards(), team);
  EXPECT_EQ(Candidate(0), home);
  EXPECT_THAT(LitPlaces(), IsEmpty());

  game.Swipe(home, Place(Team::LEFT));
  // The copy still holds the old team here, so this names the creature just displaced. It is the
  // strip's only card because the sole candidate has moved into the team.
  EXPECT_THAT(Strip(), testing::ElementsAre(den->FindCreature(team[Team::LEFT])));
  EXPECT_EQ(ShownText(mcm->go_scr_active, "txt_mp"), std::to_string(GameControl::team->GetFirtLineMP()));
  game.Tap("btn_back");
  EXPECT_TRUE(mcm->IsActive(ScreenId::Objectives));
  EXPECT_THAT(CreaturesIn(mcm->go_scr_active), testing::Contains(backup));
  team[Team::LEFT] = backup->cardId;
  ExpectSavedTeam(team);
}

TEST_F(TeamEditing, ABackupDisplacesAFrontCreatureAndChangesPlacesWithAnotherBackup) {
  const CreaturePtr backup = KeepCandidates(PositionId::left_back, 1)[0];
  OpenUnfiltered();
  // A front creature dropped on a backup place changes nothing.
  game.Swipe(Place(Team::LEFT), Place(Team::LEFT_BACKUP));
  EXPECT_EQ(TeamCards(), team);

  // Call the front creature A, the backup B and the spare S. This swipe gives front B and an empty
  // backup place, with A and S in the strip. S then fills the backup place, and the last swipe
  // exchanges S and B. The end is front S and backup B, so only LEFT differs from the copy.
  game.Swipe(Place(Team::LEFT_BACKUP), Place(Team::LEFT));
  EXPECT_EQ(TeamCards()[Team::LEFT_BACKUP], CardId::none);
  ASSERT_THAT(Strip(), SizeIs(2));
  game.Tap(Place(Team::LEFT_BACKUP));
  // The strip's order is not assumed; with exactly two cards, the spare is at 0 or else at 1.
  game.Swipe(Candidate(Strip()[0] == backup ? 0 : 1), Place(Team::LEFT_BACKUP));
  game.Swipe(Place(Team::LEFT_BACKUP), Place(Team::LEFT));
  team[Team::LEFT] = backup->cardId;
  ExpectSavedTeam(team);
}

TEST_F(TeamEditing, TheStripStartsAtTheJobsHabitatAndScrollsBetweenItsEnds) {
  Open(JobId::Cold_50);
  EXPECT_THAT(Strip(), Each(Pointee(Field(&CreatureCI::regionId, RegionId::cold))));
  const Vec2 first = Candidate(0);
  const Vec2 rail{768, 50};
  // Pulling right at the start must not move the strip, while 300 units to the left move it by
  // exactly 300.
  game.Swipe(rail, rail + Vec2{300, 0});
  EXPECT_EQ(Candidate(0), first);
  EXPECT_TRUE(game.Find("spr_more_right") && !game.Find("spr_more_left"));
  game.Swipe(rail, rail - Vec2{300, 0});
  EXPECT_EQ(Candidate(0), (first - Vec2{300, 0}));
  // Up to 10000 units of dragging, to run into the far end. There the last card stands where the
  // first one stood at the start.
  for (int i = 0; i < 20; ++i) game.Swipe(rail, rail - Vec2{500, 0});
  EXPECT_NEAR(Candidate(Count(Strip()) - 1).x, first.x, 0.1);
  EXPECT_TRUE(game.Find("spr_more_left") && !game.Find("spr_more_right"));
  game.Tap("btn_region_filter");
  EXPECT_EQ(Candidate(0), first);
}

TEST_F(TeamEditing, ATapOpensTheDetailButNotThroughTheHelpWindow) {
  Open(JobId::arid_70);
  // Noted before the help opens, because the tap below goes to a point on the canvas and not to a
  // named node.
  const Vec2 backup = Place(Team::RIGHT_BACKUP);
  game.Tap("btn_job_type");
  ASSERT_EQ(mcm->ModalId(), ScreenId::Help);
  game.Tap(backup);
  EXPECT_TRUE(mcm->IsActive(ScreenId::Team));
  mcm->CloseModal();

  // A finger that slips 16 units each way, about 23 in all, still counts as a tap, and the card is
  // back in its exact place afterwards.
  game.Swipe(backup, backup + Vec2{16, 16});
  ASSERT_TRUE(mcm->IsActive(ScreenId::Creature_Detail));
  game.Tap("btn_back");
  EXPECT_EQ(Place(Team::RIGHT_BACKUP), backup);
  game.Tap("btn_back");
  EXPECT_TRUE(mcm->IsActive(ScreenId::Objectives));
}

class SwapFan : public TeamScreens {
 protected:
  // Looks the card up in the current team on each call, so after a swap it finds the newcomer.
  // Gives null when the active screen shows no such figure.
  CreatureRenderer* Figure(int position) {
    CreatureRenderer* figure = nullptr;
    mcm->go_scr_active->Walk([&](Node& shown, const Placement&) {
      auto* found = shown.TryGet<CreatureRenderer>();
      if (found && found->ci->cardId == TeamCards()[position]) figure = found;
    });
    return figure;
  }
  void Open(int position) {
    game.Tap(Figure(position)->node->WorldPosition() + Vec2{0, 60});
    game.Wait(0.3);
    game.Tap("btn_swap");
    ASSERT_EQ(mcm->ModalId(), ScreenId::Creature_Home_Swap);
  }
  std::vector<CreatureSlot_Renderer*> Fan() { return CardsIn(game.Find("go_cards")); }
  void Turn() { game.Swipe({768, 100}, {768, 1700}); }
};

TEST_F(SwapFan, ATapSwapsAtOnceAndADragDoesNot) {
  const std::vector<CreaturePtr> candidates = KeepCandidates(PositionId::left, 2);
  Open(Team::LEFT);
  ASSERT_THAT(Fan(), SizeIs(2));
  const Vec2 second = Fan()[1]->node->WorldPosition();
  // A drag that ends on a card chooses nothing and leaves the fan where it was; a slip of 4 units
  // below is a tap and swaps.
  game.Swipe({768, 100}, second);
  EXPECT_EQ(TeamCards(), team);
  EXPECT_EQ(Fan()[1]->node->WorldPosition(), second);

  game.Swipe(second, second + Vec2{0, 4});
  EXPECT_THAT(CreaturesIn(game.Find("go_member")), testing::ElementsAre(candidates[1]));
  EXPECT_THAT(CreaturesIn(game.Find("go_cards")), testing::Contains(den->FindCreature(team[Team::LEFT])));
  game.Tap("btn_back");
  EXPECT_FALSE(mcm->IsModalOpen());
  EXPECT_TRUE(Figure(Team::LEFT));
  team[Team::LEFT] = candidates[1]->cardId;
  ExpectSavedTeam(team);
}

TEST_F(SwapFan, TurningBringsTheLastCandidateOfEverySideIntoView) {
  const auto turnToTheEnd = [&](int position) {
    // Candidates go by the side of the creature standing there, not by the place. That matters for
    // the last call, where a former backup stands in front.
    const CreaturePtr last = TeamChanges::Candidates(Figure(position)->ci->side).back();
    Open(position);
    for (int i = 0; i < 40; ++i) Turn();
    EXPECT_EQ(Fan().back()->ci, last) << position;
    EXPECT_TRUE(game.stage().visible().Contains(Fan().back()->node->WorldPosition())) << position;
    game.Tap("btn_back");
  };
  for (const int position : {Team::LEFT, Team::RIGHT, Team::LEFT_BACKUP, Team::RIGHT_BACKUP}) turnToTheEnd(position);

  ASSERT_EQ(TeamChanges::MoveInTeam(Team::LEFT_BACKUP, Team::LEFT), TeamChanges::Move::Displaced);
  // The move was made behind the screen's back, so Home is activated again before its figures are
  // searched.
  mcm->SetActive(ScreenId::Home);
  game.Tick();
  turnToTheEnd(Team::LEFT);
}

TEST_F(SwapFan, TheReleaseOfThePressThatOpenedItChoosesNothing) {
  // Opened once only to learn where a card lies. The window is then opened again under a finger
  // already held at that point.
  Open(Team::LEFT);
  const Vec2 card = Fan()[0]->node->WorldPosition();
  game.Tap("btn_back");
  game.stage().input().Press(card);
  game.Tick();
  Figure(Team::LEFT)->ShowSwap();
  game.Tick();
  game.stage().input().Release(card);
  game.Tick(2);
  EXPECT_EQ(TeamCards(), team);
}

TEST_F(TeamScreens, TheCarouselComparesTheCardThatItComesToRestOn) {
  const CreaturePtr member = den->FindCreature(team[Team::LEFT]);
  const std::vector<CreaturePtr> candidates = KeepCandidates(PositionId::left, 3);
  auto* carousel = mcm->SetActive<CreatureSelect>(ScreenId::Creature_Select);
  carousel->InitCreatureChange(member);
  game.Tick();
  // One swipe to the left goes from the first candidate to the second, hence candidates[1] in the
  // text.
  game.Swipe({900, 700}, {700, 700});
  EXPECT_EQ(ShownText(carousel->node, "txt_hp"),
            fmt::format("{} ->{}", member->GetMaxTotalMP(), candidates[1]->GetMaxTotalMP()));
  carousel->Start(carousel->MoveToTeam());
  game.Wait(1.8);
  EXPECT_TRUE(mcm->IsActive(ScreenId::Home));
  EXPECT_EQ(TeamCards(), team);

  // With no candidates left the swipe has nothing to reach, and the text is the member's own
  // number without an arrow.
  KeepCandidates(PositionId::left, 0);
  mcm->SetActive<CreatureSelect>(ScreenId::Creature_Select)->InitCreatureChange(member);
  game.Tick();
  game.Swipe({900, 700}, {300, 700});
  EXPECT_EQ(ShownText(carousel->node, "txt_hp"), std::to_string(member->GetMaxTotalMP()));
}

}  // namespace
}  // namespace fern
