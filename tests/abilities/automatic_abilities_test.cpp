/*
 * Checks the abilities that act without being pressed: charms as the battle opens, recharges at
 * the end of a move, and the opportunist when a backup enters. The fixture does not play whole
 * moves; its helpers set the game or sub-state just before the moment in question and step the
 * flow past it. The tests first place an ability on a front or backup creature, then call one of
 * these helpers and compare runes, MP, mana or the board.
 */
#include "abilities/ability_battle.h"

namespace fern {
namespace {

using enum AbilityTypeId;
using ColorId::Blue, ColorId::Green, ColorId::Red, ColorId::Yellow;

class AutomaticAbilities : public AbilityBattle {
 protected:
  // The fourth creature, the yellow one, lands in the LEFT_BACKUP slot. The other fields of the
  // setup are kept.
  static BattleSetup WithBackup(BattleSetup setup = {}) {
    setup.team = {Red, Green, Blue, Yellow};
    return setup;
  }

  // A single step has to apply all the charms and move on to CheckIfTalk.
  void OpenBattle() {
    game->gameState = GameState::ApplyPregameAbilities;
    battle->flow.Step();
    EXPECT_EQ(game->gameState, GameState::CheckIfTalk);
  }

  // The front line's MP after the end of a move.
  std::array<int, 3> Recharged(int player, const std::array<int, 3>& mp) {
    // Set right before the step, so that nothing earlier can alter the values. A creature with 0
    // counts as knocked out.
    for (int slot = 0; slot < 3; ++slot) game->TeamOf(player).creatures[slot]->mp = mp[slot];
    game->activePlayer = player;
    game->subState = SubState::CheckPassiveAbilities;
    battle->StepUntil(SubState::CheckingTaskEnd);
    return {Mp(player, 0), Mp(player, 1), Mp(player, 2)};
  }

  // Plays until the backup has entered and the move goes on.
  void KnockOutTheLeft() {
    // Zero MP alone is enough, since CheckKOs finds the creature and brings in the backup.
    game->team.creatures[Team::LEFT]->mp = 0;
    game->subState = SubState::CheckKOs;
    battle->StepUntil(SubState::BackupsEntering);
    while (game->subState == SubState::BackupsEntering) ASSERT_TRUE(battle->flow.Step());
  }
};

TEST_F(AutomaticAbilities, CharmsPutTheirRunesOnPlainStonesOfTheOwnersColour) {
  const std::pair<Kind, Rune> charms[] = {
      {support_line_h, {RuneType::LineH, RuneId::lineh}},
      {lucky_charm_v, {RuneType::LineV, RuneId::linev}},
      {lucky_charm_d, {RuneType::LineUD, RuneId::lineud}},
      {charm_extra_mp, {.type = RuneType::perkup, .id = RuneId::perkup, .value = 200}},
      {charm_poison, {.type = RuneType::poison, .id = RuneId::p2poison, .value = -150}}};
  for (const auto& [kind, rune] : charms) {
    // Of the two red stones, the top one already carries a rune and the bottom one is plain. The
    // charm therefore has one place to go, (0, 0), and the top row must stay as drawn.
    Start({"R* G c", "R e f"}, Fight());
    Give(kind, 5);
    OpenBattle();
    EXPECT_EQ(battle->At(0, 0).block.rune, rune) << kind;
    EXPECT_EQ(battle->Draw()[0], "R* G c") << kind;
  }
}

TEST_F(AutomaticAbilities, ABackupsCharmBorrowsAFrontColourAndPoisonNeedsAFight) {
  Start({"R G B", "Y e f"}, WithBackup());
  Give(charm_poison);
  Give(support_line_h, 0, Team::LEFT_BACKUP);
  // The yellow backup borrows the colour of the drawn front slot. RIGHT is blue, so the B gets the
  // line and the Y stays plain. The R stays plain too, because charm_poison does nothing without
  // opponents.
  GameControl::rand.Script({Team::RIGHT});
  OpenBattle();
  EXPECT_EQ(battle->Draw(), (Drawing{"R G B-", "Y e f"}));
  EXPECT_EQ(battle->At(0, 1).block.rune, Rune{});
}

TEST_F(AutomaticAbilities, BackupsRechargeTheLivingThatTheyCareFor) {
  using Mps = std::array<int, 3>;
  // The columns are the kind, the MP before and the MP after. In the first row 0 stays 0, 500
  // gains 10 and 995 stops at the maximum of 1000. For recharge_lowest_mp the knocked-out creature
  // does not count as the lowest, and of the two at 300 the first gets the 50. The last row shows
  // a kind that does nothing at this point.
  const std::tuple<Kind, Mps, Mps> cases[] = {
      {recharge_mp, {0, 500, 995}, {0, 510, 1000}},         {recharge_mp_canids, {500, 500, 500}, {520, 500, 500}},
      {recharge_mp_herd, {500, 500, 500}, {500, 520, 500}}, {recharge_mp_cold, {500, 500, 500}, {500, 500, 520}},
      {recharge_lowest_mp, {0, 300, 300}, {0, 350, 300}},   {extra_mp, {500, 500, 500}, {500, 500, 500}}};
  for (const auto& [kind, before, after] : cases) {
    Start({"a b", "c d"}, WithBackup());
    // One trait for each front creature, so that the canid, herd and cold recharges pick out slots
    // 0, 1 and 2 in turn.
    game->team.creatures[0]->family = CreatureFamily::Canids;
    game->team.creatures[1]->cardId = CardId::n_zebra_1;
    game->team.creatures[2]->regionId = RegionId::cold;
    Give(recharge_mp, 0, Team::CENTER);  // It does nothing from the front.
    Give(kind, 0, Team::LEFT_BACKUP);
    EXPECT_EQ(Recharged(Game::PLAYER1, before), after) << kind;
  }
}

TEST_F(AutomaticAbilities, TheComputersBackupsKnowOnlyThePlainRecharges) {
  for (const auto& [kind, mp] : {std::pair{recharge_mp, 510}, {recharge_lowest_mp, 500}}) {
    Start({"a b", "c d"}, Fight({Red, Green, Blue, Yellow}));
    // Set by hand because Give only reaches the player's team.
    game->opponents->creatures[Team::LEFT_BACKUP]->abilities[0] = std::make_shared<Ability>(kind, 0);
    EXPECT_EQ(Recharged(Game::PLAYER2, {500, 500, 500})[0], mp) << kind;
  }
}

TEST_F(AutomaticAbilities, AnEnteringOpportunistSnatchesAWantedTileOrElseAnyIfThereIsMana) {
  // The board, the mana and the expected board. With acorns to collect, the a is taken first. The
  // second board has none, and c is the only tile that is neither in water nor on a blocked cell.
  // In the third, 3 mana does not cover the price of 4, so nothing is taken.
  const std::tuple<Drawing, float, Drawing> cases[] = {
      {{"b c", "d a"}, 4, {"b c", "d ."}}, {{"b~ c", "# d~"}, 4, {"b .", "# d"}}, {{"b c", "d a"}, 3, {"b c", "d a"}}};
  for (const auto& [before, mana, after] : cases) {
    Start(before, WithBackup({.collect = {{ACORN, 5}}}));
    Give(opportunist, 0, Team::LEFT_BACKUP);
    game->p1Mana = mana;
    KnockOutTheLeft();
    EXPECT_EQ(Outcome(), after);
    EXPECT_EQ(game->p1Mana, mana == 4 ? 0 : mana);
    EXPECT_EQ(game->subState, mana == 4 ? SubState::Removing : SubState::CheckAutomaticMoves);
  }
}

TEST_F(AutomaticAbilities, InARaceTheOpportunistIsFreeAndActsOnlyOnThePlayersTurn) {
  for (const int player : {Game::PLAYER1, Game::PLAYER2}) {
    Start({"b c", "d a"}, WithBackup({.opponents = {Red}, .fight = TaskType::FightCollect}));
    // Set after Start, on the running task. The a on the board is the acorn it asks for.
    game->activeTask->taskItems = {{ACORN, 5}};
    game->activePlayer = player;
    Give(opportunist, 0, Team::LEFT_BACKUP);
    KnockOutTheLeft();
    EXPECT_EQ(game->activeTask->player1Items, player == Game::PLAYER1 ? 1 : 0);
    EXPECT_EQ(game->activeTask->player2Items, 0);
    // The mana stays full on both turns: on the player's the tile is free, on the computer's
    // nothing is taken.
    EXPECT_EQ(game->p1Mana, MANA);
  }
}

}  // namespace
}  // namespace fern
