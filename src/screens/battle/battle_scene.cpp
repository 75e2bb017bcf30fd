/*
 * Joins the battle's flow to what is on screen. Each tick reads touches, lets the flow take its
 * steps, drops finished animations and redraws, while the Show methods start their sequences and
 * return without waiting for them. Handles in holding_ make the scene busy, those in flying_ are
 * flights, and those in delivering_ hold back the objective counts. Init must come before any
 * tick, because flow_ and input_ are empty until then.
 */
#include "screens/battle/battle_scene.h"

#include <algorithm>

#include "catalogue/creatures/assets.h"
#include "core/lists.h"
#include "meta/game_control.h"
#include "meta/interactions.h"
#include "screens/battle/ambient_sound.h"
#include "screens/battle/battle_ending.h"
#include "screens/battle/initiative_renderer.h"
#include "shell/home/interaction_manager.h"
#include "shell/widgets/flying_coin_renderer.h"

namespace fern {
namespace {

// The share of the screen's height that the board may take, and a little less in a fight on a tablet.
constexpr float BOARD_HEIGHT = 0.565f;
constexpr float TABLET_FIGHT_BOARD_HEIGHT = 0.5f;
constexpr float OBJECTIVES_CLEARANCE = 34;

// The steps that take no time are run together, but a tick must end whatever the battle does.
constexpr int MAX_STEPS_A_TICK = 64;
constexpr float COMPUTER_PAUSE = 0.6f;
constexpr float VANISH_SOUND_GAP = 0.1f;

bool AnyRunning(const std::vector<SequenceHandle>& handles) {
  return std::ranges::any_of(handles, &SequenceHandle::IsRunning);
}

// Another screen in place of the battle counts as well as a modal on top; either stops input and
// makes the scene busy.
bool IsCovered() { return mcm->IsModalOpen() || !mcm->IsActive(ScreenId::Game); }

Sequence Pause(float seconds) { co_await Wait(seconds); }

}  // namespace

void BattleScene::Init(std::shared_ptr<Match3Sim> game) {
  // The input keeps a reference to the flow and LayOut reads the game from it, so the flow comes
  // first.
  flow_.emplace(std::move(game), *this);
  input_.emplace(*flow_, *board, *lines);
  flights->Init(*board, *lines, *objectives);
  LayOut();
  Redraw();
}

void BattleScene::LayOut() {
  const Game& game = flow_->GetGame();
  // On a height of 1000 the board may take 500 in a tablet fight, and 565 otherwise.
  const float share = game.opponents && mcm->IsTablet() ? TABLET_FIGHT_BOARD_HEIGHT : BOARD_HEIGHT;
  board->Init(game, {mcm->VisibleWidth(), mcm->height * share});
  // Positions grow upward, so the lower edge is the board's position less its height. The ground,
  // the objectives and the central message are all placed from it, so board->Init has to run
  // before this.
  const float boardBottom = board->node->position.y - board->Size().y;

  node->Need<Sprite>("spr_top")->SetPicture(game.job->strImgTop);
  node->Need<Sprite>("spr_background")->picture = GameControl::itemsAtlas.Get(game.job->strImgBackground);
  auto* ground = node->Need<Sprite>("spr_bottom");
  if (!game.job->strImgBottom.empty()) ground->picture = GameControl::itemsAtlas.Get(game.job->strImgBottom);
  ground->size.y = boardBottom - ground->position.y;

  lines->Init(game);
  hud->Init(game);
  turnSign->Init(game, *lines);
  const float barTop = abilityBar->node->position.y + abilityBar->node->size.y / 2;
  // Midway between the clearance under the board and the bar's top edge: with 400 and 200, (400 -
  // 34 + 200) / 2 gives 283.
  objectives->node->position.y = (boardBottom - OBJECTIVES_CLEARANCE + barTop) / 2;
  objectives->InitializeObjectives(game);
  messages->node->Need("spr_messages_center")->position.y = boardBottom + board->Size().y / 2;
}

void BattleScene::OnTick() {
  soundsThisTick_.clear();
  if (!IsCovered()) input_->Read(pointer());
  // A step that returns false ends the run; after 64 the rest waits for the next tick. Input is
  // read before this, so a command can take effect in the same tick.
  for (int steps = 0; steps < MAX_STEPS_A_TICK && flow_->Step(); ++steps) continue;
  for (auto* handles : {&holding_, &flying_, &delivering_})
    std::erase_if(*handles, [](const auto& run) { return !run.IsRunning(); });
  Redraw();
}

void BattleScene::Redraw() {
  board->Animate();
  lines->UpdateBars();
  hud->UpdateScore();
  // A count changes when what it counts arrives.
  if (!AnyRunning(delivering_)) objectives->UpdateObjectives();
  // The flag gathers all changes of a tick into one refresh, and Beckon comes after it because it
  // reads the interactable state set there.
  if (std::exchange(abilitiesChanged_, false)) abilityBar->ResetAbilities(*flow_);
  abilityBar->Beckon(flow_->AwaitsMove(), flow_->GetAbilities().InUse());
}

bool BattleScene::IsBusy() const { return AnyRunning(holding_) || IsCovered(); }

bool BattleScene::IsFlying() const { return AnyRunning(flying_); }

void BattleScene::Deliver(Sequence sequence) {
  Fly(std::move(sequence));
  // Relies on Fly leaving the new handle at the back of flying_. The copy puts the run in both
  // lists, so it counts as a flight and also holds back the objectives.
  delivering_.push_back(flying_.back());
}

void BattleScene::ShowTalk() {
  ambience_ = Start(PlayAmbientSound(flow_->GetGame().job->regionId), WhenHidden::Pause);
  InteractionFactory::Check();
  if (IsTalkPending()) PlayPendingTalk();
}

void BattleScene::ShowWhoStarts() { mcm->SetActive<InitiativeRenderer>(ScreenId::Speed)->Init(); }

void BattleScene::ShowComputerThinking() { Hold(Pause(COMPUTER_PAUSE)); }

void BattleScene::ShowSwap(PossibleMove move) { Hold(board->Exchange(move, BoardRenderer::MOVING_BLOCK_SPEED)); }

void BattleScene::ShowTeleports(const std::vector<PossibleMove>& moves) {
  for (PossibleMove move : moves) Hold(board->Exchange(move, AbilityManager::TELEPORT_SPEED));
}

void BattleScene::ShowVanish(const std::vector<Coords>& cells) {
  for (Coords c : cells) {
    CellRenderer& cell = board->At(c);
    Hold(cell.Vanish());
    if (cell.Model().block.item.type == ItemType::MultiStep) {
      cell.ReleaseMushroomDust();
    } else {
      cell.Blink();
    }
  }
  // One sound for each cell, about 0.1 seconds apart, so 3 cells sound at roughly 0, 0.1 and 0.2.
  // It is started and not held, so the battle does not wait for it.
  Start(PlayVanishSound(Count(cells)));
}

Sequence BattleScene::PlayVanishSound(int times) {
  for (int i = 0; i < times; ++i) {
    PlaySound(Assets::sound_vanish, 1);
    co_await Wait(VANISH_SOUND_GAP);
  }
}

// Copies of one sound that start together would only be louder.
void BattleScene::PlaySound(const char* path, float volume) {
  if (AddOnce(soundsThisTick_, std::string(path))) mcm->PlaySound(path, volume);
}

void BattleScene::ShowFalls(const std::vector<Fall>& falls) {
  for (const Fall& fall : falls) Hold(board->MakeThingsFall(fall));
}

void BattleScene::ShowSideFalls(const std::vector<MovingBlock>& slides) {
  for (const MovingBlock& slide : slides) Hold(board->FallFromSide(slide));
}

void BattleScene::ShowSinking(const std::vector<Coords>& cells) {
  for (Coords c : cells) Hold(board->At(c).Sink());
}

void BattleScene::ShowReappear(const std::vector<Coords>& cells) {
  board->StopNudging();
  for (Coords c : cells) Hold(board->At(c).Reappear());
}

void BattleScene::ShowBugWalks(const std::vector<MovingBug>& walks) {
  for (const MovingBug& walk : walks) {
    Ref<BugRenderer>& figure = bugs_[walk.id];
    // The bug's first walk finds no figure and spawns one; later walks with the same id move that
    // figure.
    if (!figure) {
      figure = bugs->Spawn<BugRenderer>("battle/bug");
      figure->Init(walk);
    }
    Hold(figure->Move(walk));
  }
}

void BattleScene::ShowBugRemoved(const MovingBug& bug) {
  board->At(bug.start).Blink();
  bugs_[bug.id].Destroy();
}

void BattleScene::ShowKnockOuts(const std::vector<Seat>& seats) {
  for (Seat seat : seats) Hold(lines->RemoveCreature(seat));
}

void BattleScene::ShowBackups(const std::vector<Seat>& seats) {
  lines->ResetCreatures();
  for (Seat seat : seats) Hold(lines->PlayBackup(seat));
}

void BattleScene::ShowCollectedItems(const std::vector<CollectedItem>& items) {
  for (const CollectedItem& item : items) Deliver(flights->FlyCollected(item));
  Start(PlayVanishSound(Count(items)));
}

void BattleScene::ShowUnburiedToken(const BuriedToken& token) {
  // Goes to delivering_ alone, so the token delays the objective counts but IsFlying does not
  // report it.
  delivering_.push_back(Start(flights->FlyToken(token), WhenHidden::Pause));
}

void BattleScene::ShowCoins(Coords c, int) {
  flights->node->Spawn<FlyingCoinRenderer>(FlyingCoinRenderer::PREFAB)->Init(board->CentreOf(c), hud->CoinCounter());
}

void BattleScene::ShowExplosion(Seat seat) { Start(flights->Explosion(lines->CentreOf(seat), 1), WhenHidden::Pause); }

void BattleScene::ShowAttributeChange(Seat seat, AttributeChange change) {
  // A seat may have no figure, and the change then goes unshown.
  if (CreatureRenderer* figure = lines->FigureAt(seat)) figure->ShowAttributeChange(change);
}

void BattleScene::ShowRoundStart() {
  hud->ShowMovesLeft(flow_->GetGame().job->roundsLeft);
  turnSign->UpdateTurn();
  board->Shade(!flow_->GetGame().UserMoves());
  lines->UpdateStates();
  // The board has settled, and may now suit other abilities.
  ResetAbilities();
}

void BattleScene::ShowResult(const BattleResult& result) {
  // The bird sequence has no end of its own and would go on behind the result.
  ambience_.Stop();
  Start(ShowBattleResult(result), WhenHidden::Pause);
}

}  // namespace fern
