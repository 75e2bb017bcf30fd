/*
 * Declares the access to the item book and holds the colours and sound paths that other code
 * refers to by name. The constants are inline constexpr, so they can stand in a header included
 * from many places and still be one object each, ready before any code runs. The paths are plain
 * text: a misspelt one compiles and can only show up when the sound is played.
 */
#pragma once

#include <map>

#include "battle/item.h"
#include "core/color.h"
#include "core/item_id.h"

namespace fern {

// The tables that the whole game shares.
namespace Assets {

// Every item that can lie on a board or fly from it. Built on first use.
const std::map<ItemId, Item>& ItemBook();

// The book's own entry. Throws std::out_of_range for an id that has none.
const Item& ItemOf(ItemId id);

// The four values are red, green, blue and alpha, with 255 for fully opaque.
inline constexpr Color COLOR_RED{114, 17, 15, 255};
inline constexpr Color COLOR_GREEN{0, 204, 32, 255};
inline constexpr Color COLOR_WHITE{255, 255, 255, 255};
inline constexpr Color COLOR_YELLOW{232, 230, 80, 255};
inline constexpr Color COLOR_CHAL_3_DAYS{33, 89, 100, 255};
// COLOR_WHITE with a lower alpha: 127 of 255 is just under one half.
inline constexpr Color COLOR_WHITE_50{255, 255, 255, 127};
// A much lighter red than COLOR_RED, so the two are not interchangeable.
inline constexpr Color COLOR_TEXT_RED{255, 88, 88, 255};
inline constexpr Color COLOR_TILE_PLAYER1{124, 195, 196, 255};
inline constexpr Color COLOR_TILE_PLAYER2{43, 70, 98, 255};

// Paths carry no file extension. The constant's name need not match the file: sound_vanish is
// "sounds/pop" and snd_btn_tap is "sounds/snd_bongos".
inline constexpr const char* sound_swapTiles = "sounds/slide2";
inline constexpr const char* sound_stopTile = "sounds/snd_stop_tile";
inline constexpr const char* sound_levelUp = "sounds/snd_level_up";
inline constexpr const char* sound_vanish = "sounds/pop";
inline constexpr const char* sound_matchWater = "sounds/snd_match_water";
inline constexpr const char* swamp_background = "sounds/swamp sound";
// Upkeep plays this for mud as well as goo, so a change here is heard with both.
inline constexpr const char* sound_gooPlop = "sounds/gooPlop";
inline constexpr const char* snd_swoosh = "sounds/snd_swoosh";
inline constexpr const char* snd_coin = "sounds/snd_coin";
inline constexpr const char* snd_ice = "sounds/snd_ice";
inline constexpr const char* snd_m3_1 = "sounds/snd_m3_1";
inline constexpr const char* snd_m3_2 = "sounds/snd_m3_2";
inline constexpr const char* snd_m3_3 = "sounds/snd_m3_3";
inline constexpr const char* snd_m4 = "sounds/snd_m4";
inline constexpr const char* snd_water_splash = "sounds/snd_water_splash";
inline constexpr const char* snd_btn_tap = "sounds/snd_bongos";
inline constexpr const char* snd_bird_1 = "sounds/snd_bird_1";
inline constexpr const char* snd_bird_3 = "sounds/snd_bird_3";
inline constexpr const char* snd_bird_canary = "sounds/snd_bird_canary";
inline constexpr const char* snd_bird_cardinal = "sounds/snd_bird_cardinal";
inline constexpr const char* snd_bird_turpial = "sounds/snd_bird_turpial";
inline constexpr const char* snd_bird_warbler = "sounds/snd_bird_warbler";
inline constexpr const char* snd_bird_wren = "sounds/snd_bird_wren";
inline constexpr const char* sound_fireworks_1 = "sounds/snd_fireworks_1";

}  // namespace Assets
}  // namespace fern
