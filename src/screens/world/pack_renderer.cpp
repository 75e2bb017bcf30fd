/*
 * Takes a queue of packs and shows them one by one, driven by packState. A pack grows, floats
 * until a tap opens it, and deals its cards, which fly to their places; the next tap clears them
 * and brings up the following pack. The sequences and OnTick pass control to each other through
 * the state alone. The front of the queue stays the pack on screen until PutPackAway removes it,
 * and an empty queue closes the screen.
 */
#include "screens/world/pack_renderer.h"

#include "catalogue/creatures/card_factory.h"
#include "catalogue/creatures/pack_factory.h"
#include "core/lists.h"
#include "core/text.h"
#include "meta/den.h"
#include "screens/collection/creature_slot_renderer.h"
#include "screens/world/card_item_renderer.h"
#include "shell/widgets/light_rays.h"

namespace fern {
namespace {

constexpr float APPEARING_STEP = 0.0125f;
constexpr float FLOAT_AMPLITUDE = 48;
constexpr float CARD_SCALE = 1.24f;

// Where the cards land, in percent of the canvas, by how many there are.
constexpr int MOST_CARDS = 5;
// The row is the number of cards less one, the column the card's index. Places that a row leaves
// out are zero and are not reached.
constexpr Vec2 END_POSITIONS[MOST_CARDS][MOST_CARDS] = {
    {{50, 50}},
    {{50, 67}, {50, 31}},
    {{50, 66}, {34, 32}, {66, 32}},
    {{34, 66}, {66, 66}, {34, 32}, {66, 32}},
    {{50, 19}, {34, 74}, {66, 74}, {34, 38}, {66, 38}},
};
// No pack deals more. If one ever does, its further cards lie askew on the first ones.
constexpr Vec2 PILE_STEP{2, -6};

// Needs at least one card. The sixth of six has index 5: it takes the place of index 0 in the last
// row, {50, 19}, moved by one step to {52, 13} percent.
Vec2 EndPosition(int card, int nCards) {
  const Vec2 place = END_POSITIONS[std::min(nCards, MOST_CARDS) - 1][card % MOST_CARDS];
  const int layer = card / MOST_CARDS;
  return (place + PILE_STEP * static_cast<float>(layer)) * Vec2{mcm->width, mcm->height} / 100;
}

bool IsCreature(const NewCard& dealt) { return dealt.cardId != CardId::coins && dealt.cardId != CardId::gems; }

// The common measure for the creatures of one deal. It is 0 when there are only coins and gems,
// which do not use it.
float LargestCreature(const std::vector<NewCard>& dealt) {
  float largest = 0;
  for (const NewCard& card : dealt) {
    if (IsCreature(card)) largest = std::max(largest, CardFactory::getRelativeSize(card.cardId));
  }
  return largest;
}

// The height along a figure of eight, once round in four seconds.
float FloatHeight(float seconds) {
  // Starts at half a turn, where the sine is 0, so the pack begins to float from its resting
  // height. After one second it is at -16, after three at 16.
  const float angle = (1 + seconds / 2) * std::numbers::pi_v<float>;
  return std::round(FLOAT_AMPLITUDE * std::sin(angle) / (3 - std::cos(angle)));
}

}  // namespace

void PackRenderer::OnShow() { Start(SpinRays(spr_lights)); }

void PackRenderer::SetPacks(std::vector<PackId> pIds) {
  DestroyAll(cards);
  packIds = std::move(pIds);
  ShowNextPack();
}

void PackRenderer::OnTick() {
  // Needs no tap, so it comes before the test for a release.
  if (packState == PackState::CardsMoved) ShowCards();
  if (!pointer().released) return;
  // Taps in the other states do nothing, so neither the growing pack nor the flying cards can be
  // skipped.
  if (packState == PackState::ShowingPack) {
    OpenPack();
  } else if (packState == PackState::ShowingCards) {
    PutPackAway();
  }
}

// Changes of state go through here so that the two prompts match it.
void PackRenderer::SetState(PackState state) {
  packState = state;
  txt_open->SetShown(state == PackState::ShowingPack);
  pnl_continue->SetShown(state == PackState::ShowingCards);
}

void PackRenderer::ShowNextPack() {
  if (packIds.empty()) {
    SetState(PackState::Finished);
    node->Hide();
    mcm->GoBack();
    return;
  }
  spr_pack->picture = GameControl::packsAtlas.Get(LowerName(packIds.front()));
  spr_pack->position = {};
  spr_pack->Show();
  txt_pack->SetText(GetStringFUC(UpperName(packIds.front())));
  SetState(PackState::PackAppearing);
  // Replaces the last motion, which still runs if the previous pack dealt nothing and was put away
  // while floating.
  Restart(packMotion_, PackAppearing());
}

Sequence PackRenderer::PackAppearing() {
  // 0.15 over 0.0125 gives 12 steps. Rounding keeps a quotient just under 12 from losing one.
  const int steps = static_cast<int>(std::lround(APPEARING_PACK_TIME / APPEARING_STEP));
  for (int step = 1; step <= steps; ++step) {
    spr_pack->SetScale(static_cast<float>(step) / static_cast<float>(steps));
    co_await Wait(APPEARING_STEP);
  }
  // Has to come before the floating, which never ends.
  SetState(PackState::ShowingPack);
  co_await FloatPack();
}

Sequence PackRenderer::FloatPack() {
  for (float t = TICK_SECONDS;; t += TICK_SECONDS) {
    spr_pack->position.y = FloatHeight(t);
    co_await NextTick();
  }
}

void PackRenderer::OpenPack() {
  PackFactory::Open(packIds.front());
  // Taken at once, so that none of them can turn up again with a later pack.
  const std::vector<NewCard> dealt = std::exchange(GameControl::inventory->cardsToShow, {});
  // A pack without cards gives way to the next at once, with no second tap.
  if (dealt.empty()) return PutPackAway();

  const float maxRelativeSize = LargestCreature(dealt);
  for (int i = 0; i < Count(dealt); ++i) {
    Node* card = SpawnCard(dealt[i], maxRelativeSize);
    card->SetScale(CARD_SCALE);
    cards.emplace_back(card);
    Start(MoveToPosition(card, EndPosition(i, Count(dealt))));
  }
  SetState(PackState::MovingCards);
}

Node* PackRenderer::SpawnCard(const NewCard& dealt, float maxRelativeSize) {
  if (!IsCreature(dealt)) {
    auto* item = node->Spawn<CardItemRenderer>("prefabs/prf_card_item");
    item->Init(dealt.cardId, dealt.number);
    return item->node;
  }
  auto* slot = node->Spawn<CreatureSlot_Renderer>(CreatureSlot_Renderer::PREFAB);
  slot->IsNew = !dealt.alreadyOwned;
  slot->nOpened = dealt.number;
  slot->Init(GameControl::den->FindCreature(dealt.cardId), maxRelativeSize, CreatureSlot_Renderer::NEW_CARD);
  // Or one card's light would wash over its neighbours.
  for (const char* light : {"spr_lights", "spr_back_light"}) slot->node->Need(light)->SetLayer("background");
  return slot->node;
}

Sequence PackRenderer::MoveToPosition(Ref<Node> card, Vec2 end) {
  // The end is a point on the canvas and has to be turned into this node's coordinates, as the
  // card is its child.
  co_await MoveTo(card, node->ToLocal(end), MOVING_TIME);
  // A card destroyed on its way must not change the state, which may belong to another pack by
  // then.
  if (card) SetState(PackState::CardsMoved);
}

void PackRenderer::ShowCards() {
  SetState(PackState::ShowingCards);
  // The floating has no end of its own, and would go on moving the hidden pack.
  packMotion_.Stop();
  spr_pack->Hide();
}

void PackRenderer::PutPackAway() {
  DestroyAll(cards);
  // The states that lead here come only with a pack at the front, so the queue is not empty.
  packIds.erase(packIds.begin());
  ShowNextPack();
}

}  // namespace fern
