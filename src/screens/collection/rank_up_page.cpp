/*
 * Draws what a creature needs for its next rank. Show clears the page and, below the top category,
 * fills in the copies, level, coins, item rows and gems, reading most of them from arrays indexed
 * by the current category. Each row remembers its item, so that ShowWhere can look up the jobs for
 * it and open the page's panel. The colours only inform: RankUp::CanRankUp alone decides whether
 * the button works.
 */
#include "screens/collection/rank_up_page.h"

#include <fmt/core.h>

#include "catalogue/creatures/assets.h"
#include "catalogue/creatures/card_factory.h"
#include "catalogue/creatures/set_factory.h"
#include "meta/inventory.h"
#include "meta/jobs_log.h"
#include "meta/player.h"
#include "meta/rank_up.h"
#include "shell/widgets/icons.h"
#include "shell/widgets/item_picture.h"

namespace fern {
namespace {

constexpr std::string_view ROW = "prefabs/prf_progress_item";

void ShowNeed(Label& label, std::string_view text, bool met) {
  label.SetText(text);
  label.color = met ? Assets::COLOR_GREEN : Assets::COLOR_TEXT_RED;
}

template <class Amount>
void ShowOwnedOfNeeded(Label& label, Amount owned, Amount needed) {
  // Having exactly enough counts as met: 3/3 is green and 2/3 is red. Both numbers share one type,
  // so passing an int with a float does not compile.
  ShowNeed(label, fmt::format("{}/{}", owned, needed), owned >= needed);
}

}  // namespace

ProgressItemRenderer* ProgressItemRenderer::At(Vec2 world) {
  Node* widget = Stage::Current().WidgetAt(world);
  return widget ? widget->TryGet<ProgressItemRenderer>() : nullptr;
}

void ProgressItemRenderer::Init(ItemId item, float number) {
  itemId = item;
  go_spr_progress_item->picture = ItemPicture(item);
  const float owned = RankUp::AmountOwned(item);
  // GetWeight is asked only when AmountOwned gives nothing above 0.
  ShowOwnedOfNeeded(*txt_number, owned > 0 ? owned : InventoryManager::GetWeight(item, InventoryManager::ANY_CATEGORY),
                    number);
}

void ProgressItemRenderer::InitFamilyToken(CreatureFamily tokenFamily, int rarity, int number) {
  // This id marks the row as a family token. ShowWhere tests for it and only then looks at the
  // family.
  itemId = ItemId::token_family_default;
  family = tokenFamily;
  // A rarity outside uncommon to legendary takes the picture token_family_0.
  const bool hasRim = rarity >= CardFactory::RARITY_UNCOMMON && rarity <= CardFactory::RARITY_LEGENDARY;
  go_spr_progress_item->picture = GameControl::itemsAtlas.Get(fmt::format("token_family_{}", hasRim ? rarity : 0));
  spr_top_layer->picture = FamilyIcon(family);
  ShowOwnedOfNeeded(*txt_number, InventoryManager::GetTokenCount(family, rarity), number);
}

void ProgressItemRenderer::ShowWhere() {
  const auto jobsPerRegion = itemId == ItemId::token_family_default
                                 ? JobsLogManager::GetJobsWithSpeciesTokenPerRegion(family)
                                 : JobsLogManager::GetJobsWithItemPerRegion(itemId);
  // The row finds its page by climbing through its parents, so it works only when spawned
  // somewhere below a RankUpPage.
  node->InParents<RankUpPage>()->where->Open(node, itemId, jobsPerRegion);
}

void RankUpPage::Show(const CreatureCI& ci) {
  // The panel may have been opened from a row, so it closes before the rows are destroyed.
  CloseWherePanel();
  go_rows->DestroyChildren();
  const bool maxedOut = ci.category >= CreatureCI::MAX_STARS;
  go_max_reached->SetShown(maxedOut);
  go_needs->SetShown(!maxedOut);
  // The needs are looked up by category, so the drawing below is only for creatures that still
  // have a rank to gain.
  if (maxedOut) return;

  DrawNeeds(ci);
  DrawRows(ci);
  DrawGems(ci);
  btn_rank_up->interactable = RankUp::CanRankUp(ci);
}

void RankUpPage::DrawNeeds(const CreatureCI& ci) {
  ShowOwnedOfNeeded(*txt_copies, ci.times, ci.progressCopiesNeeded[ci.category]);
  const int level = RankUp::LevelNeeded(ci);
  ShowNeed(*txt_level_needed, std::to_string(level), ci.GetLevel() >= level);
  const int coins = ci.progressCoins[ci.category];
  ShowNeed(*txt_coins, std::to_string(coins), GameControl::player->GetCoins() >= coins);
  // When no coins are asked for, the label's whole parent disappears instead of showing a 0.
  txt_coins->parent()->SetShown(coins > 0);
}

void RankUpPage::DrawRows(const CreatureCI& ci) {
  // The token row comes first, and only if tokens are needed. It asks for tokens of the creature's
  // own family and of its card's rarity.
  if (const int tokens = ci.progressSpeciesTokens[ci.category]; tokens > 0) {
    go_rows->Spawn<ProgressItemRenderer>(ROW)->InitFamilyToken(ci.family, SetFactory::GetRarity(ci.cardId), tokens);
  }
  for (const InventoryMaterial& need : ci.progressIRequisites[ci.category]) {
    go_rows->Spawn<ProgressItemRenderer>(ROW)->Init(need.itemId, need.weight);
  }
}

void RankUpPage::DrawGems(const CreatureCI& ci) {
  const int price = ci.progressGems[ci.category];
  const bool affordable = GameControl::player->GetGems() >= price;
  txt_gems->SetNumber(price);
  // Set in both cases, because the label stays between calls and may still be red from the
  // creature shown before.
  txt_gems->color = affordable ? Assets::COLOR_WHITE : Assets::COLOR_RED;
  // That red is too dark to read inside a dark outline.
  txt_gems->outlineColor = affordable ? gemsOutline_ : Assets::COLOR_WHITE;
}

}  // namespace fern
