/*
 * Fills a single creature card outside any list and reads back its texts and pictures. The fixture
 * launches a veteran, spawns one slot on the active screen and takes one fox; tests change the fox
 * or the slot's fields and call Init, which draws the card anew for the chosen mode. The countdown
 * tests then move the clock and let the card update itself.
 */
#include "screens/cards.h"
#include "shell/widgets/countdown.h"
#include "veteran/veteran.h"

namespace fern {
namespace {

using GameControl::den;
using Slot = CreatureSlot_Renderer;

class CreatureSlot : public OnScreen {
 protected:
  std::string Text(std::string_view name) { return ShownText(slot->node, name); }

  // Members are initialised in this order, and it matters: slot needs the screen and fox the den
  // that the launch sets up.
  Driver& game = LaunchVeteran();
  Slot* slot = mcm->go_scr_active->Spawn<Slot>(Slot::PREFAB);
  CreaturePtr fox = den->FindCreature(VETERAN_READY_CARD);
};

TEST_F(CreatureSlot, CopiesCountTowardsTheNextStarUntilThereAreFive) {
  fox->times = 7;
  // Indexed by the stars already earned: seven copies read "7/2" at none and "7/40" at four. Five
  // stars have no entry, so the bare count is shown.
  fox->progressCopiesNeeded = {2, 5, 9, 20, 40};
  for (const auto& [stars, copies] : {std::pair{0, "7/2"}, {4, "7/40"}, {5, "7"}}) {
    fox->SetCategory(stars);
    slot->Init(fox, Slot::ALL_DATA);
    EXPECT_EQ(Text("text_owned"), copies);
    EXPECT_EQ(std::ssize(slot->node->Need("go_stars")->Children()), stars);
  }
  slot->Init(fox, Slot::BASIC_DATA);
  EXPECT_EQ(Text("text_owned"), "");
}

TEST_F(CreatureSlot, ADealtCardSaysWhetherItIsNewAndHowOftenItCame) {
  for (const auto& [isNew, dealt, label] :
       {std::tuple{true, 1, "New"}, {true, 3, "New x3"}, {false, 2, "x2"}, {false, 1, ""}}) {
    // Both fields are set before Init, which writes the label from them; a count shows from two
    // upwards.
    slot->IsNew = isNew;
    slot->nOpened = dealt;
    slot->Init(fox, Slot::NEW_CARD);
    EXPECT_EQ(Text("text_number_new"), label);
  }
}

TEST_F(CreatureSlot, ARestCountsHoursMinutesAndSecondsAndEndsByItself) {
  fox->endKO = GameControl::Now() + Hours{2} + Seconds{30};
  slot->Init(fox, Slot::BASIC_DATA);
  EXPECT_EQ(Text("txt_time"), "2:00:30");
  const std::pair<Duration, const char*> rests[] = {{Hours{2} + Minutes{14} + Seconds{57}, "2:14:57"},
                                                    {Hours{1}, "1:00:00"},
                                                    {Minutes{59} + Seconds{59}, "59:59"},
                                                    {Seconds{5}, "0:05"}};
  for (const auto& [left, text] : rests) EXPECT_EQ(RestLeft(left), text);

  // The clock moves on while the card is hidden. Of 2:00:30, two hours and then about a second go
  // by, which leaves 0:2 and another digit.
  slot->node->Hide();
  game.JumpClock(Hours{2});
  slot->node->Show();
  game.Wait(1.1);
  EXPECT_THAT(Text("txt_time"), testing::StartsWith("0:2"));
  game.JumpClock(Seconds{30});
  game.Wait(1);
  EXPECT_EQ(Text("txt_time"), "");
}

TEST_F(CreatureSlot, AClockSetBackNeverLengthensARestBeyondAKnockOut) {
  fox->endKO = GameControl::Now() + CreatureCI::KO_REST;
  slot->Init(fox, Slot::BASIC_DATA);
  // A day back would make the four hours left 28. The rest is cut to four again, in endKO itself,
  // so a jump of KO_REST ends it.
  game.JumpClock(-Days{1});
  game.Wait(1.5);
  EXPECT_THAT(Text("txt_time"), testing::AnyOf("4:00:00", testing::StartsWith("3:59:5")));
  EXPECT_LE(fox->endKO - GameControl::Now(), CreatureCI::KO_REST);
  game.JumpClock(CreatureCI::KO_REST);
  game.Wait(1);
  EXPECT_EQ(Text("txt_time"), "");
}

TEST_F(CreatureSlot, NothingOfTheLastCreatureStaysBehind) {
  const CreaturePtr hero = den->FindCreature(Den::HERO);
  // The hero has clothes but no side picture and the fox the reverse, so a picture left over or
  // not set shows up either way.
  hero->endKO = GameControl::Now() + Hours{1};
  slot->Init(hero, Slot::TEAM_EDIT);
  slot->ShowHandicap(-10);
  // The escape is the true minus sign, not a hyphen.
  EXPECT_EQ(Text("txt_bonus"), "<color=#b96060ff>\u221210%</color>");
  EXPECT_TRUE(slot->node->Need<Sprite>("spr_clothes")->picture);
  EXPECT_FALSE(slot->node->Need<Sprite>("spr_side")->picture);

  slot->Init(fox, Slot::TEAM_EDIT);
  slot->ShowHandicap(0);
  // Time enough for a countdown of the last creature to write its text again if it were still
  // running.
  game.Wait(2);
  EXPECT_EQ(Text("txt_bonus") + Text("txt_time"), "");
  EXPECT_FALSE(slot->node->Need<Sprite>("spr_clothes")->picture);
  EXPECT_TRUE(slot->node->Need<Sprite>("spr_side")->picture);

  slot->SetEmpty(3);
  // An emptied slot has no creature to show, so the home screen must stay.
  slot->ShowDetail();
  EXPECT_TRUE(mcm->IsActive(ScreenId::Home));
}

// Uses the plain fixture because this launch needs every creature.
TEST_F(OnScreen, EveryCreatureHasAWholeCard) {
  Driver& game = LaunchVeteran({.everyCreature = true});
  Slot* slot = mcm->go_scr_active->Spawn<Slot>(Slot::PREFAB);
  for (const CreaturePtr& creature : den->creatures) {
    slot->Init(creature, Slot::TEAM_EDIT);
    game.Tick();
    EXPECT_TRUE(slot->node->Need<Sprite>("spr_habitat")->picture) << NameOf(creature->cardId);
  }
}

}  // namespace
}  // namespace fern
