/*
 * Shows one creature in detail and handles its pages, upgrades, clothes and sharing. Init takes
 * the creature and the screen to return to, brings its values up to date outside a battle, and
 * draws the portrait and the current page. Changes to the creature go through Redraw, which
 * repeats that whole path, while tabs and swipes only redraw the bottom panel. Touches are
 * followed in OnTick, from the press that may begin a swipe to its release.
 */
#include "screens/collection/creature_data_renderer.h"

#include <fmt/core.h>

#include "catalogue/creatures/assets.h"
#include "catalogue/creatures/card_factory.h"
#include "catalogue/creatures/set_factory.h"
#include "engine/image.h"
#include "meta/rank_up.h"
#include "meta/wardrobe.h"
#include "shell/dialogs/simple_help.h"
#include "shell/widgets/common_texts.h"
#include "shell/widgets/creature_ability_button.h"
#include "shell/widgets/tabs.h"

namespace fern {
namespace {

constexpr float SWIPE_DISTANCE = 24;
constexpr float RISE_WITHOUT_TABS = 56;
constexpr double SHARE_NOTICE_SECONDS = 5;

template <class Subject>
void ShowHelpOn(Subject subject) {
  mcm->ShowHelp()->Get<SimpleHelp>()->Init(subject);
}

// The base value is noted only where it differs: 30 over a base of 25 gives " (25)", and 25 over
// 25 gives nothing.
std::string BaseNote(int value, int base) { return value == base ? "" : fmt::format(" ({})", base); }

void ShowAttribute(Label& label, int value, int base) {
  label.color = value > base ? Assets::COLOR_GREEN : value < base ? Assets::COLOR_TEXT_RED : Assets::COLOR_WHITE;
  label.SetText(std::to_string(value) + BaseNote(value, base));
}

std::string AgeOf(const CreatureCI& creature) {
  const int days = creature.GetDays();
  const int hours = std::max(0, creature.GetHours());
  // A creature less than a day old is given in hours, and a negative count is raised to 0 first.
  if (days <= 0) return fmt::format("{} {}", hours, GetStringByCount("HOURS", hours));
  return DaysText(days);
}

}  // namespace

void CreatureDataRenderer::OnCreate() {
  OnClick("btn_back", &CreatureDataRenderer::GoBack);
  OnClick("btn_bot_abilities", &CreatureDataRenderer::ShowMain);
  OnClick("btn_bot_progress", &CreatureDataRenderer::ShowProgress);
  OnClick("go_btn_arrow", &CreatureDataRenderer::ShowProgress);
  OnClick("btn_bot_others", &CreatureDataRenderer::ShowStats);
  OnClick("btn_rank_up", &CreatureDataRenderer::AddStar);
  OnClick("btn_progress_gems", &CreatureDataRenderer::ButtonProgressGems);
  OnClick("go_btn_clothes_change", &CreatureDataRenderer::TapChangeClothes);
  OnClick("go_btn_clothes_info", &CreatureDataRenderer::ClothesHelp);
  OnClick("btn_share", &CreatureDataRenderer::TapShare);
  OnClick("btn_mp", &CreatureDataRenderer::TapMP);
  OnClick("btn_force", &CreatureDataRenderer::tapForce);
  OnClick("btn_speed", &CreatureDataRenderer::TapSpeed);
  OnClick("go_btn_side", [this] { ShowHelpOn(ci->side); });
  OnClick("go_spr_family", [this] { ShowHelpOn(ci->family); });
  // The press that closes the note from outside is taken by the engine; one on the note closes it below.
  pnl_clothes_info->onTapOutside = Guard([this] { pnl_clothes_info->Hide(); });
  pnl_share_notice->onTapOutside = Guard([this] { pnl_share_notice->Hide(); });
}

void CreatureDataRenderer::Init(CreaturePtr cci) {
  ci = std::move(cci);
  // Kept here because mcm->scrBack is shared and may change while this screen is open; GoBack puts
  // it back before leaving.
  scrBack = mcm->scrBack;
  // During a battle the creature's current values stand, as recomputing them would wake it up in
  // the middle of the fight.
  if (!GameControl::game) RecomputeValues();
  pnl_back->color = CardFactory::GetColor(SetFactory::GetRarity(ci->cardId));
  portrait->Show(ci);
  DrawBottomPanel();
}

// The values are those that count on the screen that the player came from.
void CreatureDataRenderer::RecomputeValues() {
  // Waking comes first, so that bonuses left from a battle do not mix with the modifiers applied
  // below.
  ci->WakeUp();
  if (scrBack != ScreenId::Creatures) ci->CheckAttributesModifiers(*GameControl::team);
  if (scrBack == ScreenId::Objectives || scrBack == ScreenId::Team) ci->ApplyHabitatHandicap();
}

// Runs on hiding and within Redraw. It keeps ci and scrBack, which Redraw still needs.
void CreatureDataRenderer::CleanUp() {
  go_abilities->DestroyChildren();
  pnl_clothes_info->Hide();
  pnl_share_notice->Hide();
  mode = MODE_MAIN;
  clicked = false;
}

void CreatureDataRenderer::GoBack() {
  mcm->scrBack = scrBack;
  mcm->GoBack();
}

void CreatureDataRenderer::Redraw(int page) {
  CleanUp();
  // CleanUp has just set the main page, so the wanted page must be stored after it and before Init
  // draws.
  mode = page;
  Init(ci);
}

void CreatureDataRenderer::ShowPage(int page) {
  // A battle offers the main page alone, so tabs, the arrow and swipes all end here. Asking for
  // the page already open does nothing either.
  if (page == mode || OpenedFromBattle()) return;
  mode = page;
  DrawBottomPanel();
}

void CreatureDataRenderer::DrawBottomPanel() {
  go_page_buttons->SetShown(!OpenedFromBattle());
  // Counted from the position saved at construction, so that repeated draws do not push the panel
  // further up.
  pnl_bottom->position.y = panelY_ + (OpenedFromBattle() ? RISE_WITHOUT_TABS : 0);
  SelectTab(*go_page_buttons, mode);
  pnl_abilities->SetShown(mode == MODE_MAIN);
  pnl_progress->node->SetShown(mode == MODE_PROGRESS);
  pnl_stats->SetShown(mode == MODE_STATS);
  if (mode == MODE_MAIN) DrawMain();
  if (mode == MODE_PROGRESS) pnl_progress->Show(*ci);
  if (mode == MODE_STATS) DrawStats();
}

void CreatureDataRenderer::DrawMain() {
  // This page is drawn again on every return to it, and the old buttons would pile up otherwise.
  go_abilities->DestroyChildren();
  for (const AbilityPtr& ability : ci->abilities) {
    // An ability slot may be null and then gets no button.
    if (ability) go_abilities->Spawn<CreatureAbilityButton>("prefabs/prf_creature_ability")->Init(ci, ability);
  }

  const int maximum = ci->GetMaxTotalMP();
  if (GameControl::game) {
    txt_mp->color = Assets::COLOR_WHITE;
    // In a battle the current points come first: 12 of 30 with a base of 25 reads "12 / 30 (25)".
    // Elsewhere only the maximum is shown, coloured against the base.
    txt_mp->SetText(fmt::format("{} / {}{}", ci->mp, maximum, BaseNote(maximum, ci->GetBaseMP())));
  } else {
    ShowAttribute(*txt_mp, maximum, ci->GetBaseMP());
  }
  ShowAttribute(*txt_force, ci->GetForce(), ci->GetBaseForce());
  ShowAttribute(*txt_initiative, ci->GetSpeed(), ci->GetBaseSpeed());
}

void CreatureDataRenderer::DrawStats() {
  txt_age->SetText(fmt::format("{}: {}", GetStringFUC("AGE"), AgeOf(*ci)));
  txt_played->SetText(fmt::format("{}: {}", GetStringFUC("GAMES_PLAYED"), ci->played));
  txt_total_xp->SetText(fmt::format("{}: {}", GetStringFUC("TOTAL_XP"), ci->xp));
}

void CreatureDataRenderer::OnTick() {
  const Pointer touch = pointer();
  if (touch.pressed) {
    // A press can start a swipe on free ground or on a progress item. The note is checked before
    // the next line hides it, or the press that closes it could turn the page too.
    clicked = (!touch.onWidget || ProgressItemRenderer::At(touch.position)) && !pnl_clothes_info->IsShownItself();
    pnl_clothes_info->Hide();
  }
  // The exchange clears the flag at the release, so that one press turns at most one page.
  if (!touch.released || !std::exchange(clicked, false)) return;
  // An unsteady tap on a need has only asked where to find it.
  if (touch.onWidget && touch.Tapped()) return;
  Swipe(touch.position.x - touch.pressPosition.x);
}

void CreatureDataRenderer::Swipe(float distance) {
  if (std::abs(distance) <= SWIPE_DISTANCE) return;
  // A swipe to the left goes forward. At either end the clamp returns the current page, which
  // ShowPage ignores.
  const int step = distance < 0 ? 1 : -1;
  int page = std::clamp(mode + step, MODE_MAIN, MODE_STATS);
  // A creature with all its stars has no use for the progress page, so the swipe passes over it:
  // from 0 to 2, or from 2 to 0.
  if (page == MODE_PROGRESS && IsMaxedOut()) page += step;
  ShowPage(page);
}

void CreatureDataRenderer::TapMP() { ShowHelpOn(AttributeId::mp); }
void CreatureDataRenderer::tapForce() { ShowHelpOn(AttributeId::force); }
void CreatureDataRenderer::TapSpeed() { ShowHelpOn(AttributeId::speed); }

void CreatureDataRenderer::AddStar() {
  // The last star closes the progress page to the creature, hence the choice made after the star
  // is added. A refusal leaves the screen as it is.
  if (RankUp::AddStar(*ci)) Redraw(IsMaxedOut() ? MODE_MAIN : MODE_PROGRESS);
}

void CreatureDataRenderer::ButtonProgressGems() {
  pnl_progress->CloseWherePanel();
  // This only asks the question; the advance itself is made in InstantAdvance.
  auto* question = mcm->ShowModal<ConfirmRenderer>(ScreenId::Confirm);
  if (!RankUp::CanAffordGems(*ci)) return question->InitConfirmNotEnoughGems();
  question->InitConfirmProgressGems(ci->progressGems[ci->category]);
}

void CreatureDataRenderer::InstantAdvance() {
  if (RankUp::InstantAdvance(*ci)) Redraw(IsMaxedOut() ? MODE_MAIN : MODE_PROGRESS);
}

void CreatureDataRenderer::TapChangeClothes() {
  Wardrobe::ChangeClothes(ci->cardId);
  Redraw(MODE_MAIN);
}

void CreatureDataRenderer::TapShare() {
  services->analytics.LogEvent("btn_share", "animal", NameOf(ci->cardId));
  // One handle holds the sequence, so a second tap starts the notice and its five seconds over.
  Restart(sharing_, TakeSSAndShare());
}

Sequence CreatureDataRenderer::TakeSSAndShare() {
  pnl_share_notice->Hide();
  // The hidden notice needs a tick to leave the stage, or it would appear in the screenshot.
  co_await NextTick();
  const std::optional<std::string> where =
      services->links.Share("Subject goes here", GetString("SHARE_TEXT"), Stage::Current().Screenshot().ToPng());
  txt_share_notice->SetKey(where ? "SHARE_SAVED" : "SHARE_NOT_SAVED", LetterCase::FirstUpper);
  // On failure there is no path to show below, and the message moves to the centre at 0.
  txt_share_notice->position.y = where ? noticeY_ : 0;
  txt_share_where->SetText(where.value_or(""));
  pnl_share_notice->Show();
  co_await Wait(SHARE_NOTICE_SECONDS);
  pnl_share_notice->Hide();
}

}  // namespace fern
