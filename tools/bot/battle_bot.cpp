/*
 * Plays a battle by giving it whatever command it waits for, and checks its state before each
 * move. PlayToEnd drives the flow by itself; a caller with a screen calls Act between its own
 * ticks. Before a battle can start, FieldTeam and ChooseJob put the team and the job into
 * GameControl, which is shared by the whole program. A failed check leaves as BrokenInvariant.
 */
#include "bot/battle_bot.h"

#include <fmt/format.h>

#include <algorithm>

#include "bot/aim.h"
#include "catalogue/creatures/card_factory.h"
#include "core/lists.h"
#include "meta/den.h"
#include "meta/game_control.h"
#include "meta/jobs_log.h"

namespace fern {
namespace {

// Far more than the longest battle takes.
constexpr int MAX_STEPS = 100'000;

// A chill lowers the maximum, by a share of the base, and leaves the MP as they were.
void CheckCreatures(const Team& team, bool chilled) {
  for (const CreatureCI* creature : team.Members()) {
    // With a maximum lowered to 80 by a chill and a base of 100, up to 180 MP pass.
    const int most = creature->GetMaxTotalMP() + (chilled ? creature->GetBaseMP() : 0);
    Require(creature->mp >= 0 && creature->mp <= most, "a creature's MP are out of range");
  }
}

void CheckBugs(const Plane& plane, const Bugs& bugs) {
  const auto marks = std::ranges::count_if(plane.board, [](const Cell& cell) { return cell.bug.has_value(); });
  // Equal counts catch a mark left behind by a bug that is gone, which the loop below would miss.
  Require(marks == Count(bugs.List()), fmt::format("{} cells are marked for {} bugs", marks, bugs.List().size()));
  for (const MovingBug& bug : bugs.List()) {
    Require(plane.InWindow(bug.start) && plane.At(bug.start).bug == bug.bug, "a bug's cell is not marked");
  }
}

void CheckBlocks(const Plane& plane) {
  for (const Cell& cell : plane.board) {
    Require(cell.block.nMatch == 0 && !cell.block.nextItem, "a block is left in the middle of a match");
    Require(cell.layers >= 0, "a cell has fewer than no layers");
  }
}

}  // namespace

void CheckBattleAtRest(const BattleFlow& flow) {
  const Match3Sim& game = flow.GetGame();
  // This comes first because the other rules need hold only between moves: a match under way may
  // well leave blocks half changed.
  Require(flow.IsAtRest(), "a queue is not empty");
  Require(game.p1Mana >= 0 && game.p1Mana <= game.p1MaxMana, "the user's mana is out of range");
  Require(game.p2Mana >= 0 && game.p2Mana <= game.p2MaxMana, "the computer's mana is out of range");
  CheckCreatures(game.team, false);
  if (game.opponents) CheckCreatures(*game.opponents, true);
  CheckBugs(*game.plane, flow.GetBugs());
  CheckBlocks(*game.plane);
}

bool BattleBot::Act() {
  // Messages and taps come before the check, since in the middle of an ability no move is awaited
  // and the board may not be at rest.
  if (flow_.Acknowledge() || (abilities_ && abilities_->Tap())) return true;
  if (!flow_.AwaitsMove()) return false;
  CheckBattleAtRest(flow_);
  if (abilities_ && abilities_->MaybeUse()) return true;
  // Only swaps are counted, not abilities or taps.
  ++moves_;
  return flow_.Swap(ChooseMove());
}

PossibleMove BattleBot::ChooseMove() const {
  const Match3Sim& game = flow_.GetGame();
  const auto hint = game.m3ai.ChooseMove();
  // The hint is asked for even when the bot aims, so a board without one is reported before the
  // aimed move is dereferenced.
  Require(hint.has_value(), "a move is awaited, and there is none");
  return aims_ && !game.IsFight() ? *AimedMove(game) : hint->move;
}

bool BattleBot::PlayToEnd() {
  for (int steps = 0; steps < MAX_STEPS && !flow_.Result(); ++steps) {
    // The bot acts only when the flow has no step left to take. If neither can go on, the battle
    // is stuck, and the missing result says so.
    if (!flow_.Step() && !Act()) break;
  }
  return flow_.Result().has_value();
}

void FieldTeam(const std::vector<CardId>& cards, int creatureLevel) {
  constexpr PositionId SIDES[] = {PositionId::left, PositionId::center, PositionId::right, PositionId::left_back,
                                  PositionId::right_back};
  constexpr ColorId COLORS[] = {ColorId::Red, ColorId::Green, ColorId::Blue, ColorId::Yellow, ColorId::Violet};
  Den& den = *GameControl::den;
  Den::TeamCards& team = den.teams[RegionId::forest] = Den::EmptyTeam();
  // Side and colour go by slot, so an empty slot shifts nobody: in {fox, none, badger} the badger
  // is still on the right and blue. Cards beyond MAX_SIZE are ignored.
  for (int slot = 0; slot < std::min(Count(cards), Team::MAX_SIZE); ++slot) {
    if (cards[slot] == CardId::none) continue;
    team[slot] = cards[slot];
    // A creature already owned for this card is replaced, so its old level and colour do not carry
    // over.
    std::erase_if(den.creatures, [&](const CreaturePtr& owned) { return owned->cardId == cards[slot]; });
    den.creatures.push_back(CardFactory::GetNewCreatureCI(cards[slot], COLORS[slot], creatureLevel, true, SIDES[slot]));
  }
  GameControl::team = std::make_shared<Team>(den.GetLastActiveTeam());
}

const std::vector<CardId>& UsualTeam() {
  static const std::vector<CardId> TEAM = {CardId::n_fox_1, Den::HERO, CardId::n_badger_1, CardId::n_squirrel_1,
                                           CardId::n_rabbit_1};
  return TEAM;
}

int UsualCreatureLevel(int jobLevel) { return 10 * (jobLevel + 1); }

void ChooseJob(JobId id, int level) {
  GameControl::jobsLog->Open(id);
  GameControl::SetActiveJob(id);
  GameControl::SetActiveJobLevel(level);
}

}  // namespace fern
