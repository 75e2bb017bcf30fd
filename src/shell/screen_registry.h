#pragma once

#include <span>
#include <string>
#include <string_view>

#include "shell/screen_id.h"

namespace fern {

enum class ScreenKind {
  NoObject,
  Screen,       // Filled by whoever opens it.
  ResetScreen,  // Reset by the switcher each time.
  Overlay,      // Counts as the active screen, but lies on the modal canvas over the battle.
  Modal,
};

struct ScreenEntry {
  ScreenId id;
  ScreenKind kind;
  std::string_view objectName;
};

// It has no id: whoever opens packs shows it.
inline constexpr ScreenEntry PACK_SCREEN{ScreenId::None, ScreenKind::Screen, "go_scr_pack"};

std::span<const ScreenEntry> AllScreens();
ScreenEntry EntryOf(ScreenId id);

// `layout` is a path in resources/, without ".xml".
void RegisterScreen(ScreenId id, std::string_view layout);
void RegisterPackScreen(std::string_view layout);
// "" when none is registered.
std::string LayoutOf(const ScreenEntry& entry);

}  // namespace fern
