#pragma once

namespace fern {

// The pages follow the device's language, whatever the player has chosen in the game.
void OpenPrivacyPolicy();
void OpenTermsOfUse();

}  // namespace fern
