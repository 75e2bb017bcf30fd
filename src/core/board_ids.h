#pragma once

#include <array>

#include "core/enum.h"

namespace fern {

// clang-format off
// The first eight are the colours in play.
FERN_ENUM(ColorId,
  Blue, Cyan, Green, Magenta, Orange, Red, Violet, Yellow, Black, White, none = -1, Random = -2, Any = -3);

// The colours that tiles and creatures come in.
inline constexpr std::array COLORS_IN_PLAY = {ColorId::Blue, ColorId::Cyan, ColorId::Green, ColorId::Magenta,
                                              ColorId::Orange, ColorId::Red, ColorId::Violet, ColorId::Yellow};

FERN_ENUM(Faction, None, Player, Enemy, Neutral);

FERN_ENUM(Direction, None, Left, Right, Top, Bottom, Up, Down);

FERN_ENUM(CellType, None, Expand, Normal, Sink, Spring, Sticky, Unmoving);

// What lies on a cell in layers, or under it.
FERN_ENUM(CellMaterialId,
  none, dried_mud, expand_1, expand_2, goo, grass1, grass2, ice, lava, leaves, mud, player_1, player_2, rock,
  rock_crystal, rock_granite, rock_jungle, rock_swamp, sand, snow, snow_ice, spiderweb, thorns, water);

FERN_ENUM(CellRefill, none, Random);

FERN_ENUM(PlaneEffectId, none, freeze, freezex2);

FERN_ENUM(RuneType, none, mana_gain, perkup, LineH, LineV, LineDU, LineUD, LineCross, Pass, GrabAll, poison);

FERN_ENUM(RuneId,
  none, perkup, p2perkup, mana_gain, p2mana_gain, lineh, linev, linedu, lineud, linecross, PassLeft, PassRight,
  PassTop, PassBottom, grab_all, poison, p2poison);
// clang-format on

}  // namespace fern
