/*
 * Builds screens on demand and switches between them. SetActive, GoBack and ShowModal get their
 * objects through ObjectOf and Build, which keeps them in built_ by object name. go_scr_active,
 * go_scr_active_modal and scrBack hold the present state, and cnv_modal is the shared parent of
 * windows and overlays, so closing one must not hide it under the other. Sound calls pass to the
 * audio only while the setting is on.
 */
#include "shell/main_canvas_manager.h"

#include "engine/audio.h"
#include "engine/problems.h"
#include "meta/settings.h"
#include "shell/shell.h"

namespace fern {
namespace {

using GameControl::cnv_modal;

// The settings have to be there before the first sound call, since the pointer is not checked.
bool SoundIsOn() { return GameControl::settings->sound; }

}  // namespace

// The initialiser of sar reads height, so height has to stay declared before it.
MainCanvasManager::MainCanvasManager()
    : width(CANVAS_SIZE.x), height(CANVAS_SIZE.y), sar(Stage::Current().visible().Size().x / height) {}

// Entries with the same object name share one object, and IdOf keeps giving the id it was first
// built for. The map holds only views of the names, so their storage has to outlive it.
Node* MainCanvasManager::Build(const ScreenEntry& entry) {
  if (entry.kind == ScreenKind::NoObject) throw std::logic_error(NameOf(entry.id) + " has no object");
  if (const auto known = built_.find(entry.objectName); known != built_.end()) return known->second.object;

  // Built out of sight, so that no hook runs before the screen is the active one.
  Node* workshop = node->Add();
  workshop->Hide();
  const std::string layout = LayoutOf(entry);
  if (layout.empty()) Problems::Missing("screen", entry.objectName);
  // With no layout an empty node takes the screen's place, so the caller still gets an object.
  Node* object = layout.empty() ? workshop->Add() : workshop->Spawn(layout);
  object->name = entry.objectName;
  object->order = object->order.value_or(0);
  // Hidden before it leaves the hidden workshop, or the move to its real parent would bring it
  // into view.
  object->Hide();
  object->SetParent(entry.kind == ScreenKind::Modal || entry.kind == ScreenKind::Overlay ? cnv_modal : node);
  workshop->Destroy();
  built_[entry.objectName] = {entry.id, object};
  return object;
}

// Finds the object by its present name, so a built screen must not be renamed. Null gives None.
ScreenId MainCanvasManager::IdOf(const Node* object) const {
  const auto known = object ? built_.find(object->name) : built_.end();
  return known == built_.end() ? ScreenId::None : known->second.id;
}

// The pointer alone does not mean an open window: SetActive hides the window for Objectives yet
// keeps the pointer.
ScreenId MainCanvasManager::ModalId() const {
  return go_scr_active_modal && go_scr_active_modal->IsShown() ? IdOf(go_scr_active_modal) : ScreenId::None;
}

// Looks in the map instead of calling PackScreen, which would build the screen just to ask about
// it.
bool MainCanvasManager::IsPackScreenShown() const {
  const auto pack = built_.find(PACK_SCREEN.objectName);
  return pack != built_.end() && pack->second.object->IsShown();
}

Node* MainCanvasManager::SetActive(ScreenId scr) {
  const ScreenKind kind = EntryOf(scr).kind;
  if (kind == ScreenKind::NoObject || kind == ScreenKind::Modal) return go_scr_active;
  if ((scr == ScreenId::Shop || scr == ScreenId::Shop2) && IsActive(scr)) return go_scr_active;

  // An overlay goes on top, so the screen below is not hidden, and the way back leads to the
  // battle.
  if (kind == ScreenKind::Overlay) {
    cnv_modal->Show();
    Activate(scr);
    scrBack = ScreenId::Game;
    return go_scr_active;
  }

  if (scr == ScreenId::Home) CloseModal();
  HideActive(scr);
  if (scr == ScreenId::Objectives) {
    if (go_scr_active_modal) go_scr_active_modal->Hide();
    cnv_modal->Hide();
  }
  Activate(scr);
  // Reset comes after the screen is shown, and only for screens of the ResetScreen kind.
  if (auto* screen = ObjectOf(scr)->TryGet<Screen>(); screen && kind == ScreenKind::ResetScreen) screen->Reset();
  if (scr == ScreenId::Home || scr == ScreenId::Creatures) scrBack = scr;
  return go_scr_active;
}

void MainCanvasManager::GoBack() {
  // Copied first, because SetActive may change scrBack on the way.
  const ScreenId back = scrBack;
  if (back != ScreenId::Shop && back != ScreenId::Game) {
    SetActive(back);
    // SetActive leaves a screen that is active already as it is, even one that the pack screen has hidden.
    if (go_scr_active) go_scr_active->Show();
    return;
  }
  // Shop and Game skip SetActive and get OnReturn instead of Reset, so they can carry on from
  // where they were.
  HideActive(back);
  Activate(back);
  if (auto* screen = ObjectOf(back)->TryGet<Screen>()) screen->OnReturn();
}

// Leaving an overlay also hides the battle beneath it, unless the battle is where we are going.
// The modal canvas goes too, unless a window is open on it.
void MainCanvasManager::HideActive(ScreenId next) {
  const bool overlay = EntryOf(ActiveId()).kind == ScreenKind::Overlay;
  if (go_scr_active) go_scr_active->Hide();
  if (!overlay) return;
  if (!IsModalOpen()) cnv_modal->Hide();
  if (next != ScreenId::Game) ObjectOf(ScreenId::Game)->Hide();
}

void MainCanvasManager::Activate(ScreenId scr) {
  // Set before Show, so that code run by the showing already finds the new screen active.
  go_scr_active = ObjectOf(scr);
  go_scr_active->Show();
}

// An id that is not a window's opens nothing new: the canvas and the last window, if there is one,
// are shown again. Reopening the current window does not hide it first.
Node* MainCanvasManager::ShowModal(ScreenId scr) {
  if (EntryOf(scr).kind == ScreenKind::Modal) {
    Node* displaced = std::exchange(go_scr_active_modal, ObjectOf(scr));
    if (displaced && displaced != go_scr_active_modal) displaced->Hide();
    go_scr_active_modal->MoveToFront();
  }
  // The talk player puts the dimming back when its talk ends.
  if (scr == ScreenId::Interaction) cnv_modal->drawn = false;
  cnv_modal->Show();
  if (go_scr_active_modal) go_scr_active_modal->Show();
  return go_scr_active_modal;
}

void MainCanvasManager::CloseModal() {
  // The pointer is cleared before the hiding, so a window opened from a hide hook is recorded and
  // not wiped out afterwards.
  if (Node* window = std::exchange(go_scr_active_modal, nullptr)) window->Hide();
  // The canvas stays up for a window that the hiding opened, and for the overlay, without which the battle would hang.
  const bool overlay = EntryOf(ActiveId()).kind == ScreenKind::Overlay && go_scr_active->IsShownItself();
  if (!go_scr_active_modal && !overlay) cnv_modal->Hide();
}

void MainCanvasManager::PlaySound(std::string_view path, float volume) {
  if (SoundIsOn()) audio->PlaySound(path, volume);
}

void MainCanvasManager::PlayMusic(std::string_view path, bool loop, float volume) {
  if (SoundIsOn()) audio->PlayMusic(path, loop, volume);
}

// Does nothing once the setting is off, so music has to be stopped while it is still on.
void MainCanvasManager::StopMusic() {
  if (SoundIsOn()) audio->StopMusic();
}

void MainCanvasManager::StopSounds() {
  if (SoundIsOn()) audio->StopSounds();
}

}  // namespace fern
