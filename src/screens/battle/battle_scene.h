/*
 * Turns what the battle flow reports into motion, text and sound. Calls that take time become
 * sequences, and their handles go into holding_, flying_ or delivering_ according to what has to
 * wait for them. Calls that need no waiting go straight to the board, the HUD, the objectives or
 * the messages and leave no handle in those lists. Once the flow has committed a step, the board
 * is put to rest, so that the next motion starts from cells in their places.
 */
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "battle/battle_flow.h"
#include "screens/battle/ability_bar.h"
#include "screens/battle/battle_hud.h"
#include "screens/battle/battle_input.h"
#include "screens/battle/battle_messages.h"
#include "screens/battle/bug_renderer.h"
#include "screens/battle/flights.h"
#include "screens/battle/turn_sign.h"

namespace fern {

// One battle on screen: it steps the flow and is its view, handing each thing to the part that shows it. It is built
// for one battle and destroyed with all its sequences, so nothing is ever left over for the next.
class BattleScene : public Component, public BattleView {
 public:
  void Init(std::shared_ptr<Match3Sim> game);

  // Neither accessor checks anything. flow_ is an empty optional until it is given a battle, so
  // Flow() may only be called after that.
  BattleFlow& Flow() { return *flow_; }
  BoardRenderer& Board() { return *board; }

 private:
  void OnTick() override;
  void LayOut();
  void Redraw();
  // The battle stands still until the sequence has ended.
  void Hold(Sequence sequence) { holding_.push_back(Start(std::move(sequence), WhenHidden::Pause)); }
  // No new match is looked for until it has ended.
  void Fly(Sequence sequence) { flying_.push_back(Start(std::move(sequence), WhenHidden::Pause)); }
  // A flight that the objectives wait for too.
  void Deliver(Sequence sequence);
  Sequence PlayVanishSound(int times);

  bool IsBusy() const override;
  bool IsFlying() const override;
  // The motions leave items shifted or shrunk at their end. Rest clears those offsets and redraws
  // from the model in one go; without it, a block that has fallen would be drawn in its new cell
  // and still be shifted down from there.
  void Committed() override { board->Rest(); }

  void ShowOpeningScroll() override { Hold(board->ScrollFromBottom()); }
  void ShowScroll() override { Hold(board->ScrollPlane()); }
  void ShowTalk() override;
  void ShowWhoStarts() override;
  void ShowComputerThinking() override;
  void ShowSwap(PossibleMove move) override;
  void ShowTeleports(const std::vector<PossibleMove>& moves) override;
  void ShowVanish(const std::vector<Coords>& cells) override;
  void ShowFalls(const std::vector<Fall>& falls) override;
  void ShowSideFalls(const std::vector<MovingBlock>& slides) override;
  // The hold lasts only until the cargo has arrived. The refilled sources then appear in a
  // sequence that Flow starts by itself, so their growing delays nothing.
  void ShowStreams(const std::vector<MovingBlock>& steps) override { Hold(board->Flow(steps)); }
  void ShowSinking(const std::vector<Coords>& cells) override;
  void ShowBugWalks(const std::vector<MovingBug>& walks) override;
  void ShowReappear(const std::vector<Coords>& cells) override;
  void ShowKnockOuts(const std::vector<Seat>& seats) override;
  void ShowBackups(const std::vector<Seat>& seats) override;

  // A hit goes into flying_ and not into holding_, so the battle moves on while it is in the air.
  void ShowHit(const Hit& hit) override { Fly(flights->FlyHit(hit)); }
  void ShowCollectedItems(const std::vector<CollectedItem>& items) override;
  void ShowCaughtBug(const CollectedItem& bug) override { Deliver(flights->FlyCollected(bug)); }
  void ShowFoundItem(const MovingReward& found) override { Deliver(flights->FlyFound(found)); }
  void ShowUnburiedToken(const BuriedToken& token) override;
  void ShowCoins(Coords c, int coins) override;
  void ShowExplosion(Seat seat) override;

  // A hint and a refused move stay out of the lists. The board keeps the one handle they share, so
  // showing either never delays the flow, and the later one replaces the earlier.
  void ShowHint(PossibleMove move) override { board->Hint(move); }
  void ShowInvalidMove(PossibleMove move) override { board->ShakeInvalidMove(move); }
  // The cell view runs this effect itself, and nothing here waits for it. The same goes for the
  // three calls below.
  void ShowStepTaken(Coords c) override { board->At(c).Blink(); }
  void ShowAppear(Coords c) override { board->At(c).Appear(); }
  void ShowLayerRemoval(Coords c) override { board->At(c).RemoveLayer(); }
  void ShowLayerAdded(Coords c) override { board->At(c).AddLayer(); }
  void ShowBugRemoved(const MovingBug& bug) override;
  void RevealTokens() override { board->RevealTokens(); }
  void HideTokens() override { board->HideTokens(); }

  void ShowAttributeChange(Seat seat, AttributeChange change) override;
  void ShowMovesLeft(int moves) override { hud->ShowMovesLeft(moves); }
  void ShowNextTask() override { objectives->InitializeObjectives(flow_->GetGame()); }
  void ShowRoundStart() override;
  void ShowResult(const BattleResult& result) override;
  void WriteMessageCenter(const std::string& key) override { messages->WriteMessageCenter(key); }
  void WriteMessageTop(const std::string& key) override { messages->WriteMessageTop(key); }
  void TimedMessage(const std::string& key) override { messages->TimedMessage(key); }
  void HideMessage() override { messages->HideMessage(); }
  // Only raises a flag, so several calls in a row have the same effect as one.
  void ResetAbilities() override { abilitiesChanged_ = true; }
  void PlaySound(const char* path, float volume) override;

  BoardRenderer* board = Bind("board");
  Node* bugs = Bind("bugs");
  FrontLines* lines = Bind("front_lines");
  ObjectivesRow* objectives = Bind("objectives");
  AbilityBar* abilityBar = Bind("ability_bar");
  BattleHud* hud = Bind("hud");
  TurnSign* turnSign = Bind("turn_sign");
  BattleMessages* messages = Bind("messages");
  Flights* flights = Bind("flights");

  // Optional, because the scene exists before it is given a game. Members are destroyed in reverse
  // order, so input_ goes before flow_, and the figures and handles below go before both; keep
  // that in mind when moving a declaration.
  std::optional<BattleFlow> flow_;
  std::optional<BattleInput> input_;
  std::map<int, Ref<BugRenderer>> bugs_;
  std::vector<SequenceHandle> holding_;
  std::vector<SequenceHandle> flying_;
  std::vector<SequenceHandle> delivering_;
  SequenceHandle ambience_;
  std::vector<std::string> soundsThisTick_;
  // Starts out true, so the abilities count as changed before the first ResetAbilities.
  bool abilitiesChanged_ = true;
};

}  // namespace fern
