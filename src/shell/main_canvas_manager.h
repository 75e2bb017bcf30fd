#pragma once

#include <map>

#include "engine/component.h"
#include "shell/screen_registry.h"

namespace fern {

class Audio;

// Shows one full screen at a time and one modal window over it, and is the way to the loudspeaker.
// A screen is built from its layout when it is first asked for, and then kept.
class MainCanvasManager : public Component {
 public:
  static constexpr float TABLET_SAR = 0.625f;
  static constexpr float MUSIC_VOLUME = 0.25f;

  MainCanvasManager();

  Audio* audio = nullptr;
  Node* go_scr_active = nullptr;
  Node* go_scr_active_modal = nullptr;
  // Where GoBack leads: one slot, not a stack.
  ScreenId scrBack = ScreenId::None;

  // The whole canvas, and the share of it that is seen: `sar` is the window's width over its height.
  const float width;
  const float height;
  const float sar;
  float VisibleWidth() const { return height * sar; }
  bool IsTablet() const { return sar >= TABLET_SAR; }

  // Returns the active screen, which stays as it is for the id of a window.
  Node* SetActive(ScreenId scr);
  void GoBack();
  // Hides the window that it displaces, and returns the one now open.
  Node* ShowModal(ScreenId scr);
  void CloseModal();
  Node* ShowHelp() { return ShowModal(ScreenId::Help); }
  Node* ShowAbilityHelp() { return ShowModal(ScreenId::Ability_Help); }
  void HideHelp() { CloseModal(); }

  // The same, giving the component: mcm->ShowModal<ExitRenderer>(ScreenId::Exit)->Init().
  template <class T>
  T* SetActive(ScreenId scr) {
    SetActive(scr);
    return Get<T>(scr);
  }
  template <class T>
  T* ShowModal(ScreenId scr) {
    ShowModal(scr);
    return Get<T>(scr);
  }

  // A screen's or window's object, or its component, whether it is shown or not.
  Node* ObjectOf(ScreenId scr) { return Build(EntryOf(scr)); }
  template <class T>
  T* Get(ScreenId scr) {
    return ObjectOf(scr)->Get<T>();
  }
  Node* PackScreen() { return Build(PACK_SCREEN); }

  ScreenId ActiveId() const { return IdOf(go_scr_active); }
  // None unless a window is really on show.
  ScreenId ModalId() const;
  bool IsActive(ScreenId scr) const { return ActiveId() == scr; }
  bool IsModalOpen() const { return ModalId() != ScreenId::None; }
  bool IsPackScreenShown() const;

  // While sound is off these do nothing, the two stops included.
  void PlaySound(std::string_view path, float volume = 1);
  void PlayMusic(std::string_view path, bool loop, float volume = MUSIC_VOLUME);
  void StopMusic();
  void StopSounds();

 private:
  void OnFirstTick() override { SetActive(ScreenId::Home); }

  Node* Build(const ScreenEntry& entry);
  ScreenId IdOf(const Node* object) const;
  void HideActive(ScreenId next);
  void Activate(ScreenId scr);

  struct Built {
    ScreenId id;
    Node* object;
  };
  std::map<std::string_view, Built> built_;
};

}  // namespace fern
