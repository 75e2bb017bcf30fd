/*
 * Checks that the referee throws for progress lost over a restart and for a place without a way
 * out.
 */
#include "playtest/referee.h"

#include "bot/battle_bot.h"
#include "meta/player.h"
#include "support/on_screen.h"

namespace fern {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The monkey finds only what the referee objects to.
class Refereed : public OnScreen {
 protected:
  // Declared before the referee, which is built from it.
  Driver& game = LaunchVeteran();
  Referee referee{game};
};

TEST_F(Refereed, ProgressThatWasNeverSavedIsFoundAtTheNextRestart) {
  GameControl::player->AddGems(1);
  referee.Restart();
  GameControl::player->SetGems(777);
  EXPECT_THAT([&] { referee.Restart(); }, ThrowsMessage<BrokenInvariant>(HasSubstr("loses 777 gems")));
}

TEST_F(Refereed, APlaceThatIsNeverLeftIsADeadEnd) {
  const auto keepTrying = [&] {
    // Nothing moves the game between checks, so the referee must throw before the loop ends.
    for (int tries = 0; tries < 10'000; ++tries) referee.Check();
  };
  EXPECT_THAT(keepTrying, ThrowsMessage<BrokenInvariant>(HasSubstr("no way out")));
}

}  // namespace
}  // namespace fern
