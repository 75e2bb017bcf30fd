/*
 * Bobs the arrow for as long as it is shown: three dips of 0.72 seconds, each begun by a jump back
 * to the resting place, then 1.8 seconds of rest.
 */
#include "shell/home/arrow_pointer_renderer.h"

namespace fern {
namespace {

constexpr int N_MOVES = 3;
constexpr Vec2 DIP{0, -51.84};
constexpr double DIP_SECONDS = 0.72;
constexpr double REST_SECONDS = 1.8;

}  // namespace

Sequence ArrowPointerRenderer::Move() {
  while (true) {
    for (int move = 0; move < N_MOVES; ++move) {
      node->position = restPosition_;
      co_await MoveTo(node, restPosition_ + DIP, DIP_SECONDS);
    }
    node->position = restPosition_;
    co_await Wait(REST_SECONDS);
  }
}

}  // namespace fern
