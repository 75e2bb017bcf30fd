/*
 * Lays out the week's gifts, four days above three, and marks those already reached. Init clears
 * the old days and spawns new ones, each filled by ShowGift; Close removes them along with the
 * window.
 */
#include "screens/world/daily_gift_renderer.h"

#include "meta/daily_gifts.h"

namespace fern {
namespace {

constexpr float ROW_Y = 240;
constexpr float HALF_STEP_SHARE = 0.11f;  // Of the visible width.
// x in half steps, y in rows.
constexpr Vec2 PLACES[DailyGiftRenderer::DAYS] = {{-3, 1}, {-1, 1}, {1, 1}, {3, 1}, {-2, -1}, {0, -1}, {2, -1}};

void ShowGift(Node& day, const GameReward& gift) {
  auto* picture = day.Need<Sprite>("img_gift");
  auto* amount = day.Need<Label>("txt_amount");
  if (const auto* money = std::get_if<RewardMoney>(&gift)) {
    picture->picture = GameControl::iconsAtlas.Get("coins_l1");
    amount->SetNumber(money->coins);
  } else if (const auto* gems = std::get_if<RewardGems>(&gift)) {
    picture->picture = GameControl::iconsAtlas.Get("gems_l1");
    amount->SetNumber(gems->gems);
  } else {
    // Any other gift gets the same pack picture, and its amount keeps the prefab's text.
    picture->picture = GameControl::packsAtlas.Get("p_forest");
  }
}

}  // namespace

void DailyGiftRenderer::Init() {
  const int reached = DailyGifts::DayReached();
  const std::vector<GameReward> rewards = DailyGifts::Week();
  // A visible width of 1000 makes a half step of 110, so the first day lands at (-330, 240).
  const Vec2 step{mcm->VisibleWidth() * HALF_STEP_SHARE, ROW_Y};
  DestroyAll(goGifts);
  for (int i = 0; i < DAYS; ++i) {
    Node* day = go_days->Spawn("prefabs/prf_daily_item", PLACES[i] * step);
    day->Need<Label>("txt_day")->SetText(GetStringFUC("DAY") + " " + std::to_string(i + 1));
    // Both count from 0: a reached of 2 marks days 1 to 3.
    day->Need("go_reached")->SetShown(i <= reached);
    // at() throws if the week holds fewer gifts than DAYS.
    ShowGift(*day, rewards.at(i));
    goGifts.emplace_back(day);
  }
}

void DailyGiftRenderer::Close() {
  DestroyAll(goGifts);
  mcm->CloseModal();
}

}  // namespace fern
