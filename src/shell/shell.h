#pragma once

// What every screen needs: the engine, the switcher, the texts, the services and the atlases.

#include "engine/scene.h"
#include "meta/game_control.h"
#include "platform/services.h"
#include "shell/languages_manager.h"
#include "shell/main_canvas_manager.h"
#include "shell/screen.h"

// The part of the global state that belongs to the scene. The application sets it up and takes it down.
namespace fern::GameControl {

inline MainCanvasManager* mcm = nullptr;
// Dims and blocks what lies under a modal window. With `drawn` off it only blocks.
inline Node* cnv_modal = nullptr;
// Empty until the home screen makes it; each screen that shows it takes it as a child.
inline Ref<Node> top_bar;
inline Services* services = nullptr;

inline constexpr Atlas bodysAtlas{"atlas/bodysAtlas"};
inline constexpr Atlas eyesAtlas{"atlas/eyesAtlas"};
inline constexpr Atlas movesAtlas{"atlas/movesAtlas"};
inline constexpr Atlas equipmentAtlas{"atlas/equipmentAtlas"};
inline constexpr Atlas iconsAtlas{"atlas/iconsAtlas"};
inline constexpr Atlas itemsAtlas{"atlas/itemsAtlas"};
inline constexpr Atlas packsAtlas{"atlas/packsAtlas"};
inline constexpr Atlas shopAtlas{"atlas/shopAtlas"};
inline constexpr Atlas regionCardsAtlas{"atlas/regionCardsAtlas"};
inline constexpr Atlas cloudsAtlas{"atlas/cloudsAtlas"};

}  // namespace fern::GameControl

namespace fern {

using GameControl::mcm;
using GameControl::services;
using LanguagesManager::GetString;
using LanguagesManager::GetStringByCount;
using LanguagesManager::GetStringFUC;

}  // namespace fern
