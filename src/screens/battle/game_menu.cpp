/*
 * Wires the window's buttons and keeps the sound button's picture in step with the setting.
 */
#include "screens/battle/game_menu.h"

#include "meta/game_control.h"
#include "meta/settings.h"
#include "shell/dialogs/exit_renderer.h"

namespace fern {

void GameMenu::OnCreate() {
  OnClick("btn_sound", &GameMenu::ToggleSound);
  OnClick("btn_home", [] { mcm->ShowModal<ExitRenderer>(ScreenId::Exit)->Init(); });
  OnClick("btn_close", [] { mcm->CloseModal(); });
}

void GameMenu::ToggleSound() {
  // Once the sound is off, nothing can be stopped.
  mcm->StopSounds();
  GameControl::ToggleSound();
  // Has to follow the toggle, since the picture is chosen from the setting's new value.
  UpdateSoundsButton();
}

void GameMenu::UpdateSoundsButton() {
  btn_sound->picture = GameControl::iconsAtlas.Get(GameControl::settings->sound ? "btn_sound_on" : "btn_sound_off");
}

}  // namespace fern
