/*
 * Animates nodes with coroutines that write one field, then hand control back until a later tick.
 * Moving, scaling and fading share one loop, fed by Ramp and through it by Eased. The Ref is
 * tested again after each wait, since the node may be destroyed meanwhile.
 */
#include "engine/tween.h"

namespace fern {
namespace {

template <class Value>
Sequence Glide(Ref<Node> node, Value Node::*field, Value to, double seconds, Ease ease) {
  if (!node) co_return;
  const Value from = node.get()->*field;
  for (const float t : Ramp(seconds, ease)) {
    if (!node) co_return;
    // Lerp may miss the target by a rounding error, so the last step assigns it outright.
    node.get()->*field = t == 1 ? to : Lerp(from, to, t);
    co_await NextTick();
  }
}

}  // namespace

float Eased(Ease ease, float t) {
  constexpr float OVERSHOOT = 1.7f;
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear: break;
    case Ease::In: return t * t;
    case Ease::Out: return 1 - left * left;
    case Ease::InOut: return t * t * (3 - 2 * t);
    // Halfway, left is 0.5 and the result 1 + 0.25 * (1.7 - 1.35) = 1.0875, past the target; at t
    // = 1 it is back at 1.
    case Ease::Overshoot: return 1 + left * left * (OVERSHOOT - (OVERSHOOT + 1) * left);
  }
  return t;
}

Sequence MoveTo(Ref<Node> node, Vec2 position, double seconds, Ease ease) {
  return Glide(node, &Node::position, position, seconds, ease);
}

Sequence ScaleTo(Ref<Node> node, float scale, double seconds, Ease ease) {
  return Glide(node, &Node::scale, Vec2{scale, scale}, seconds, ease);
}

Sequence FadeTo(Ref<Node> node, float alpha, double seconds, Ease ease) {
  return Glide(node, &Node::alpha, alpha, seconds, ease);
}

Sequence Spin(Ref<Node> node, float degrees, double seconds) {
  while (node) {
    node->rotation = std::fmod(node->rotation + degrees, 360.f);
    co_await Wait(seconds);
  }
}

}  // namespace fern
