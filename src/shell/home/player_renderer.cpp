/*
 * Fills the profile window from the player's record. Show writes the identity first, then the
 * counts and the experience bar. For a signed-in player, LoadImage may still be waiting for the
 * account's picture after the rest has been written.
 */
#include "shell/home/player_renderer.h"

#include <fmt/core.h>

#include "meta/den.h"
#include "meta/player.h"

namespace fern {
namespace {

using GameControl::player;

constexpr double PICTURE_POLL_SECONDS = 0.2;

void WriteCount(Label* label, std::string_view key, int count) {
  label->SetText(fmt::format("{} {}", GetStringFUC(key), count));
}

}  // namespace

void PlayerRenderer::Show() {
  ShowIdentity();
  const int level = player->GetLevel();
  WriteCount(txt_level, "LEVEL", level);
  WriteCount(txt_matches, "PL_MATCHES", player->matchesAny);
  WriteCount(txt_4_matches, "PL_MATCHES_4", player->matches4);
  WriteCount(txt_5_matches, "PL_MATCHES_5", player->matches5);
  WriteCount(txt_6_matches, "PL_MATCHES_6", player->matches6);
  WriteCount(txt_7_matches, "PL_MATCHES_7", player->matches7);
  WriteCount(txt_pets, "PL_ANIMALS", static_cast<int>(GameControl::den->creatures.size()));

  // Experience counts from the start of the present level. If that level ran from 100 to 250, a
  // player with 130 would read 30/150 and the bar would be a fifth full.
  const int64_t into = player->xp - Player::XpLevel(level);
  const int64_t width = Player::XpLevel(level + 1) - Player::XpLevel(level);
  go_xp->SetText(fmt::format("{} {}/{}", GetString("XP_LABEL"), into, width));
  img_xp_bar->SetShare(static_cast<float>(into) / static_cast<float>(width));
}

// Starts from the guest each time, so that nothing of an account is left after its sign-out.
void PlayerRenderer::ShowIdentity() {
  img_player->picture = guestPicture_;
  if (!services->games.IsAuthenticated()) return txt_name->SetKey("PL_GUEST");
  txt_name->SetText(services->games.UserName());
  Start(LoadImage());
}

// The picture may come later than the name, so it is looked for every 0.2 seconds while the
// guest's picture stays up.
Sequence PlayerRenderer::LoadImage() {
  while (services->games.UserPicture().empty()) co_await Wait(PICTURE_POLL_SECONDS);
  img_player->SetPicture(services->games.UserPicture());
}

}  // namespace fern
