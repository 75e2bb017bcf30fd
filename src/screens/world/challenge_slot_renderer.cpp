/*
 * Draws one challenge and answers its buttons. Init fills the slot once, and DrawState then picks
 * between the button and the time, again when the challenge is begun. Claims go through
 * ChallengeClaims, while the panels shared by the list are opened through the ChallengesRenderer
 * above this node, which in turn calls ShowInfo and HideInfo.
 */
#include "screens/world/challenge_slot_renderer.h"

#include "catalogue/creatures/assets.h"
#include "core/lists.h"
#include "meta/challenge_claims.h"
#include "meta/den.h"
#include "meta/jobs_log.h"
#include "screens/battle/unlocked_renderer.h"
#include "screens/world/challenge_texts.h"
#include "screens/world/challenges_renderer.h"
#include "screens/world/reward_windows.h"
#include "shell/widgets/countdown.h"
#include "shell/widgets/icons.h"
#include "shell/widgets/item_picture.h"

namespace fern {
namespace {

constexpr float DESCRIPTION_FONT = 56;
constexpr float RUSSIAN_DESCRIPTION_FONT = 50;
constexpr float COIN_VOLUME = 0.5f;
constexpr float PERCH_HEIGHT = 90;
constexpr float PERCH_SCALE = 0.7f;

// The icons line up to the left of the count, which gives way a little for each.
constexpr float ICON_STEP = 128;
constexpr float ITEM_SHIFT = 24;
constexpr float FAMILY_SHIFT = 32;

bool OffersSearch(const Challenge& challenge) {
  return challenge.type == ChallengeType::CollectAndGive ||
         (challenge.type == ChallengeType::Collect && challenge.sId == ChallengeSpecialId::none);
}

// The one region that holds all the jobs, if it is also active. Counts of 3 and 0 give the first
// region; 3 and 2 make a total of 5 that neither reaches, so there is no answer. The test for jobs
// above 0 keeps a total of 0 from matching.
std::optional<RegionId> OnlyRegionOf(const std::map<RegionId, int>& jobsPerRegion) {
  int total = 0;
  for (const auto& [region, jobs] : jobsPerRegion) total += jobs;
  for (const auto& [region, jobs] : jobsPerRegion) {
    if (jobs > 0 && jobs == total && Contains(GameControl::activeRegions, region)) return region;
  }
  return std::nullopt;
}

}  // namespace

// Static, because the list has to choose the prefab before there is a slot to ask.
std::string_view ChallengeSlotRenderer::PrefabFor(const Challenge& challenge) {
  return challenge.type == ChallengeType::WinFights ? "prefabs/prf_challenge_fight" : "prefabs/prf_challenge";
}

void ChallengeSlotRenderer::OnCreate() {
  OnClick("btn_begin", [this] { challenge->started ? TakeReward() : StartChallenge(); });
  OnClick("btn_search", &ChallengeSlotRenderer::ShowWhere);
  // Works on the press, not on a click, since the info is to show while the finger is down. The
  // screen hides it again when the touch ends.
  go_btn_info->onPress = Guard([this] { screen()->HoldInfoOf(this); });
}

ChallengesRenderer* ChallengeSlotRenderer::screen() const { return node->InParents<ChallengesRenderer>(); }

void ChallengeSlotRenderer::Init(std::shared_ptr<Challenge> shown) {
  challenge = std::move(shown);
  const bool completed = challenge->IsCompleted();
  go_img_check->SetShown(completed);
  go_btn_info->SetShown(!completed && !ChallengeTexts::Info(*challenge).empty());
  go_btn_where->SetShown(OffersSearch(*challenge));
  // Must come before DrawReward, which paints a special challenge red whatever its duration.
  if (challenge->duration == Challenge::DURATION_3_DAYS) img_task->color = Assets::COLOR_CHAL_3_DAYS;

  const bool russian = LanguagesManager::GetSelectedLanguage() == LanguagesManager::RUSSIAN;
  txt_desc->fontSize = russian ? RUSSIAN_DESCRIPTION_FONT : DESCRIPTION_FONT;
  txt_desc->SetText(ChallengeTexts::Description(*challenge));
  txt_state->SetText(ChallengeTexts::Progress(*challenge));
  DrawIcons();
  DrawReward();
  DrawState();
}

void ChallengeSlotRenderer::DrawIcons() {
  // Other kinds of challenge pass both tests by, and get neither icons nor a shifted count.
  std::vector<const Picture*> pictures;
  if (const auto* collect = dynamic_cast<const ChallengeCollect*>(challenge.get())) {
    for (const ItemId item : collect->itemIds) pictures.push_back(ItemPicture(item));
    AddIcons(pictures, ITEM_SHIFT);
  } else if (const auto* get = dynamic_cast<const ChallengeGetSpecies*>(challenge.get())) {
    for (const CreatureFamily family : get->species) {
      pictures.push_back(FamilyIcon(family));
    }
    AddIcons(pictures, FAMILY_SHIFT);
  }
}

void ChallengeSlotRenderer::AddIcons(const std::vector<const Picture*>& pictures, float shift) {
  for (int k = 0; k < Count(pictures); ++k) {
    Sprite* icon = txt_state->Spawn<Sprite>("prefabs/prf_challenge_item");
    icon->picture = pictures[k];
    // The first icon stays where the prefab has it, the second goes 128 to the left, the third
    // 256.
    icon->position.x -= ICON_STEP * k;
  }
  // Three items move the count 24 * 4 = 96 to the right, and the icons go along as its children.
  // The shift adds to the present position, so this may run only once for a slot.
  txt_state->position.x += shift * (Count(pictures) + 1);
}

void ChallengeSlotRenderer::DrawReward() {
  txt_reward->SetText(ChallengeTexts::Reward(*challenge));
  if (challenge->sId == ChallengeSpecialId::none) return;
  img_task->color = Assets::COLOR_RED;
  img_reward->SetPicture("ui/glyphs/gift");
}

void ChallengeSlotRenderer::DrawState() {
  // Three cases: not begun shows the button with the length above it, running shows the time
  // alone, and claimable once begun shows the button alone.
  const bool claimable = ChallengeClaims::CanTakeReward(*challenge);
  btn_begin->SetShown(claimable || !challenge->started);
  txt_begin->SetText(GetStringFUC(claimable ? "CHAL_BTN_GET_REWARD" : "CHAL_BTN_BEGIN"));
  go_duration->SetShown(!claimable);
  // The time lies where the button does, and perches on it when both are there.
  go_duration->position.y = btn_begin->position.y + (challenge->started ? 0 : PERCH_HEIGHT);
  go_duration->SetScale(challenge->started ? 1 : PERCH_SCALE);
  if (!challenge->started) {
    txt_duration->SetText(ChallengeTexts::Length(*challenge));
  } else if (!claimable) {
    // Reached again through StartChallenge, so the countdown sets in as soon as the challenge is
    // begun.
    Start(ShowTimeLeft());
  }
}

Sequence ChallengeSlotRenderer::ShowTimeLeft() {
  // The end as the challenge holds it at each second: a clock set back moves it.
  const std::function<Instant()> end = std::bind(&Challenge::end, challenge);
  // The bound function holds a shared_ptr of its own, which keeps the challenge alive for as long
  // as the count runs.
  co_await CountDown(txt_duration, end, TimeLeftInMinutes);
  txt_duration->SetText(GetStringFUC("CHAL_ENDED"));
}

void ChallengeSlotRenderer::StartChallenge() {
  ChallengeClaims::StartChallenge(*challenge);
  DrawState();
}

void ChallengeSlotRenderer::TakeReward() {
  // An empty claim stands in when there is nothing to take, so the branches below need no case for
  // it.
  const ChallengeClaims::Claim claim = ChallengeClaims::TakeReward(challenge).value_or(ChallengeClaims::Claim{});
  // A window rebuilds the list when it closes.
  if (claim.cardId != CardId::none) {
    mcm->ShowModal<RewardCardRenderer>(ScreenId::Reward_Card)->Init(claim.cardId);
  } else if (claim.clothes) {
    mcm->ShowModal<RewardClothesRenderer>(ScreenId::Reward_Clothes)->Init(Den::HERO, *claim.clothes);
  } else if (claim.missionId != MissionId::none) {
    mcm->ShowModal<UnlockedRenderer>(ScreenId::Unlocks)->Init(claim.missionId);
  } else {
    if (claim.coins > 0) mcm->PlaySound(Assets::snd_coin, COIN_VOLUME);
    // Keep this last: it clears the list, this slot included, before filling it anew.
    screen()->Reset();
  }
}

void ChallengeSlotRenderer::ShowWhere() {
  if (challenge->type != ChallengeType::CollectAndGive || screen()->IsWherePanelOpen()) return;
  // The type was tested above, so the cast holds; front() needs the challenge to name at least one
  // item.
  const ItemId item = dynamic_cast<const ChallengeCollect&>(*challenge).itemIds.front();
  const std::map<RegionId, int> jobsPerRegion = JobsLogManager::GetJobsWithItemPerRegion(item);
  // When the jobs are spread over several regions, or their only region is not active, the panel
  // lists them instead.
  if (const std::optional<RegionId> region = OnlyRegionOf(jobsPerRegion)) {
    ShowJobsWith(item, *region);
  } else {
    screen()->OpenWherePanel(go_btn_where, item, jobsPerRegion);
  }
}

void ChallengeSlotRenderer::ShowInfo() {
  // The text is written at each showing, just before the panel appears.
  txt_info->SetText(ChallengeTexts::Info(*challenge));
  pnl_info->Show();
}

}  // namespace fern
