/*
 * Resolves the matches that stand in the window. CheckMatches works from a snapshot in which
 * FindGroups has numbered the groups, spreads captures, hands out sounds, score, loot and runes
 * group by group, and takes the matched cells off last. The snapshot stays as it was while the
 * rewards alter the plane, so item ids and line marks are read from it. RemoveMatched carries the
 * numbers back to the plane, where the removal code looks at them.
 */
#include <algorithm>

#include "battle/match3_sim.h"
#include "battle/match_finder.h"
#include "catalogue/creatures/assets.h"
#include "core/lists.h"
#include "meta/challenges.h"
#include "meta/game_control.h"
#include "meta/player.h"

namespace fern {
namespace {

using MatchFinder::MIN_MATCH;

constexpr int LINE_MATCH = 4;  // Earns a line rune; anything longer earns a grab-all.
constexpr const char* SHORT_MATCH_SOUNDS[] = {Assets::snd_m3_1, Assets::snd_m3_2, Assets::snd_m3_3};
constexpr float SHORT_MATCH_VOLUME = 0.16f;
constexpr float LONG_MATCH_VOLUME = 0.22f;

}  // namespace

int Match3Sim::CheckMatches() {
  Grid<BasicCell> found = plane->GetSimpleBoard();
  const auto groups = MatchFinder::FindGroups(found, MatchFinder::IsThinlyCovered);
  if (groups.empty()) return 0;

  SpreadCaptures(groups);
  for (const auto& group : groups) {
    const int size = Count(group);
    CheckAbilityManaGain(found[group.front()].colorId, size);
    PlayMatchSound(size);
    ++nMatchesInTurn;
    // The chain number rises for either side's matches, but points and coins need the user's own
    // move on a board that isn't moving.
    if (UserMoves() && !movingBoard) ScoreMatch(size, nMatchesInTurn);
    RewardMatch(group, found);
  }
  // Removal has to follow RewardMatch: a promised rune waits in the block's `nextItem` and
  // `nextRune`, and FinishVanish looks for them when the block goes.
  RemoveMatched(found);
  return Count(groups);
}

// A match that touches a captured cell captures the rest of its cells.
void Match3Sim::SpreadCaptures(const std::vector<std::vector<Coords>>& groups) {
  bool expanded = false;
  for (const auto& group : groups) {
    if (std::ranges::none_of(group, [this](Coords c) { return IsCaptured(plane->At(c)); })) continue;
    for (Coords c : group) {
      if (!IsExpandible(plane->At(c))) continue;
      Expand(c.x, c.y);
      expanded = true;
    }
  }
  if (expanded) CountExpandedCells();
}

// Matches of three step through the short clips, 0, 1, 2 and back to 0, and a longer match
// restarts the cycle. A group left with fewer than three is silent.
void Match3Sim::PlayMatchSound(int size) {
  if (size == MIN_MATCH) {
    rend->PlaySound(SHORT_MATCH_SOUNDS[nextShortMatchSound_], SHORT_MATCH_VOLUME);
    nextShortMatchSound_ = (nextShortMatchSound_ + 1) % Count(SHORT_MATCH_SOUNDS);
  } else if (size > MIN_MATCH) {
    rend->PlaySound(Assets::snd_m4, LONG_MATCH_VOLUME);
    nextShortMatchSound_ = 0;
  }
}

// `chain` is the match's number in its turn, from 1.
void Match3Sim::ScoreMatch(int size, int chain) {
  job->IncreaseScore(ActionType::Match, size, chain);
  // A match of 5 that comes second in its turn pays 5 - 3 + 2 = 4 coins.
  job->AddCoins(size - MIN_MATCH + chain);
  if (auto* task = dynamic_cast<TaskMatch*>(activeTask); task && size >= task->matchn) ++task->have;
  GameControl::player->UpdateMatches(size);
  Challenges::CreditMatch(size);
}

// Loot and a new rune go to one of the blocks that moved. A match in which none moved earns neither.
void Match3Sim::RewardMatch(const std::vector<Coords>& group, const Grid<BasicCell>& found) {
  std::vector<Coords> moved = group;
  std::erase_if(moved, [&found](Coords c) { return found[c].ifLine == RuneType::none; });
  if (moved.empty()) return;
  const Coords chosen = GameControl::rand.Pick(moved);
  const int size = Count(group);
  // The marks are cleared on the plane alone, so the snapshot can still tell NextRune which line
  // was earned.
  for (Coords c : moved) {
    if (c != chosen || size == MIN_MATCH) plane->At(c).block.rune.ifLine = RuneType::none;
  }
  if (activeTask->type == TaskType::Craft) return;

  if (UserMoves() && found[chosen].itemClass != ItemType::ManaStone) backpack.Put(found[chosen].itemId, size);
  if (size < LINE_MATCH) return;
  // The old rune may carry its own block off, so the new one is promised first.
  const Rune old = IsTaken(chosen) ? Rune{} : plane->At(chosen).block.rune;
  // Four blocks marked LineV earn a LineV rune, and five earn GrabAll whatever the mark. On a
  // taken cell NextRune writes the new rune into the block itself, so `old` is empty there and the
  // new rune doesn't fire at once.
  NextRune(chosen, size == LINE_MATCH ? found[chosen].ifLine : RuneType::GrabAll);
  GobbleRune(old, chosen);
}

void Match3Sim::RemoveMatched(const Grid<BasicCell>& found) {
  std::vector<Coords> matched = plane->Window();
  std::erase_if(matched, [&found](Coords c) { return found[c].nMatch == 0; });
  // The numbers are all written before the first removal, because a removal can fire a rune that
  // reaches cells further down this list and has to see that they are matched.
  for (Coords c : matched) {
    if (!IsTaken(c)) plane->At(c).block.nMatch = found[c].nMatch;
  }

  std::vector<Coords> overWater;
  for (Coords c : matched) {
    if (plane->At(c).underground == CellMaterialId::water) overWater.push_back(c);
    RemoveFrom(c.x, c.y, true);
  }
  if (overWater.empty()) return;
  // One draw serves the whole call, however many matched cells lie over water.
  if (const auto fish = RewardFactory::CheckForFish(team)) {
    foudItems.push_back({*fish, 1, GameControl::rand.Pick(overWater)});
    backpack.Put(fish->id, 1);
  }
}

}  // namespace fern
