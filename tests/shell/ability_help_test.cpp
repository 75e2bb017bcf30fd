/*
 * Opens the ability help window and reads its table back through the names of its labels. One
 * helper fills the window for an ability and another gathers a named column from the open modal,
 * so a helper call to open must come first. The tests check which columns appear, how boosts are
 * worded in three languages, and that the window stays within its height for the abilities of the
 * cards in the catalogue.
 */
#include "shell/dialogs/ability_help.h"

#include "battle/creature.h"
#include "catalogue/creatures/card_factory.h"
#include "support/on_screen.h"

namespace fern {
namespace {

using testing::ElementsAre;

class AbilityHelpWindow : public OnScreen {
 protected:
  static void Open(const Ability& ability) { mcm->ShowAbilityHelp()->Get<AbilityHelp>()->Init(ability); }

  // Texts come in the order of the walk, which the tests treat as the order of rows. A column that
  // is absent gives an empty list and no failure, which is how the tests check that an ability has
  // none.
  static std::vector<std::string> Column(std::string_view name) {
    std::vector<std::string> texts;
    mcm->go_scr_active_modal->Walk([&](Node& node, const Placement&) {
      if (node.name == name) texts.push_back(node.Get<Label>()->text());
    });
    return texts;
  }
};

TEST_F(AbilityHelpWindow, ListsOnlyTheColumnsThatTheAbilityHas) {
  Driver& game = LaunchVeteran();
  Open(Ability(AbilityTypeId::decrease_mp, 0));
  EXPECT_THAT(Column("txt_cost"), ElementsAre("7", "6", "6", "5", "5", "4"));
  EXPECT_EQ(Column("txt_effect").at(0), "\u221290\u00A0HP");

  Open(Ability(AbilityTypeId::shield, 0));
  EXPECT_THAT(Column("txt_cost"), ElementsAre());
  EXPECT_EQ(Column("txt_effect").at(0), "30%");
  EXPECT_FALSE(game.Find("txt_capacitor_help"));

  Open(Ability(AbilityTypeId::boost_horned, 0));
  // Index 2 is the third row. The table of signs below expects the first two rows of the same
  // ability, the first with HP alone.
  EXPECT_EQ(Column("txt_effect").at(2), "+125\u00A0HP +2\u00A0force +10\u00A0speed");

  Open(Ability(AbilityTypeId::put_special_item, 0));
  EXPECT_THAT(Column("txt_effect"), ElementsAre());

  game.Wait(0.3);
  // The window was opened four times above, yet one close must leave no modal behind.
  game.Tap("btn_close");
  EXPECT_FALSE(mcm->IsModalOpen());
}

// A gain shows its sign and a boost of nothing is left out, in every table and language.
TEST_F(AbilityHelpWindow, BoostsShowTheirSignAndLeaveOutWhatIsZero) {
  using enum AbilityTypeId;
  const std::tuple<const char*, AbilityTypeId, std::vector<std::string>> cases[] = {
      {"en", boost_horned, {"+75\u00A0HP", "+100\u00A0HP +1\u00A0force +5\u00A0speed"}},
      {"en", extra_speed, {"+5\u00A0speed", "+10\u00A0speed"}},
      {"en", charm_poison, {"\u221225\u00A0HP a turn", "\u221250\u00A0HP a turn"}},
      {"en", change_color_random, {"3\u00A0stones", "3\u00A0stones"}},
      {"es", boost_horned, {"+75\u00A0PV", "+100\u00A0PV +1\u00A0de fuerza +5\u00A0de velocidad"}},
      {"es", shield, {"30\u00A0%", "40\u00A0%"}},
      {"ru", boost_horned, {"+75\u00A0ОЗ", "+100\u00A0ОЗ +1\u00A0к силе +5\u00A0к скорости"}},
      {"ru", extra_force, {"+1\u00A0к силе", "+2\u00A0к силе"}},
      {"ru", recharge_mp, {"+10\u00A0ОЗ за ход", "+15\u00A0ОЗ за ход"}},
  };
  for (const auto& [language, kind, firstRows] : cases) {
    // The language is given at launch, so each case starts the game anew.
    LaunchVeteran({.language = language});
    Open(Ability(kind, 0));
    const std::vector<std::string> rows = Column("txt_effect");
    // Two rows must exist before the range below is cut, or begin() + 2 would run past the end.
    ASSERT_GE(rows.size(), 2u) << language << " " << NameOf(kind);
    EXPECT_EQ(std::vector(rows.begin(), rows.begin() + 2), firstRows) << language << " " << NameOf(kind);
  }
}

// The fixture fails on any picture or text that is missing or does not fit.
TEST_F(AbilityHelpWindow, ExplainsEveryCardsAbilitiesInEveryLanguage) {
  for (const char* language : {"en", "es", "ru"}) {
    Driver& game = LaunchVeteran({.language = language});
    for (const CardId card : MembersOf<CardId>()) {
      if (!CardFactory::HasEntry(card)) continue;
      const CreaturePtr creature = CardFactory::GetTempCreatureCI(card);
      for (const AbilityPtr& ability : creature->abilities) {
        // A creature's list of abilities can hold empty slots.
        if (!ability) continue;
        Open(*ability);
        // A tick runs with the window up before its height is measured.
        game.Tick();
        EXPECT_LT(game.Find("pnl_window")->size.y, 1900) << NameOf(ability->typeId);
      }
    }
  }
}

}  // namespace
}  // namespace fern
