#pragma once

#include "core/enum.h"

namespace fern {

// clang-format off
FERN_ENUM(InteractionId,
  none, Help_Get_Down, Help_Fight_Collect, Help_Fight_KO, Help_Fight_Tiles, Help_Expand, Help_Two_Tasks,
  Help_Three_Tasks, Help_Unbury, Welcome_PrePack, Welcome_PostPack, BuyFirstPack, Welcome_Instructions_1,
  Help_Abilities, Help_Butterfly, Help_First_Unbury, Help_First_Expand, Help_First_GetDown, Help_First_Two_Batches,
  Help_First_Fight_Expand);
// clang-format on

}  // namespace fern
