/*
 * Numbers the regions, missions, jobs and events, each list with a name table that FERN_ENUM
 * builds from the same text. The lists are numbered independently, so convert between them by
 * meaning and not by a cast: halloween is 16 as a region, 200 as a mission and 15 as an event. A
 * member without a value is one more than the member before it, so an insertion shifts the rest of
 * its run. Swamp_400 is 3039 and CraftingRoom_001 is 3040, so a job put between them would
 * renumber the crafting rooms.
 */
#pragma once

#include "core/enum.h"

namespace fern {

// clang-format off
// A region of the map, and a creature's habitat (`none` for domestic animals).
FERN_ENUM(RegionId,
  none, any, basic, jungle, swamp, arid, sea, forest, cold, desert, pole, dummy1, dummy2, dummy3, dummy4, dummy5,
  halloween);

// Zero is not a member here: none is -1, so a value-initialised MissionId is not none, and NameOf
// gives "0" for it. The gaps are no members either, so IsMember refuses 50. Cave and DeepCaves
// follow halloween as 201 and 202, and a new mission placed before them would move both.
FERN_ENUM(MissionId,
  none = -1, forest = 10, swamp = 20, jungle = 30, arid = 40, cold = 60, desert = 70, pole = 80, sea = 90,
  undersea = 100, halloween = 200, Cave, DeepCaves);

// The name's prefix is the job's mission and region; its suffix, divided by ten, is its place in the mission.
FERN_ENUM(JobId,
  none,
  Forest_10 = 100, Forest_20, Forest_30, Forest_40, Forest_50, Forest_60, Forest_70, Forest_80, Forest_90, Forest_100,
  Forest_110, Forest_120, Forest_130, Forest_140, Forest_150, Forest_160, Forest_170, Forest_180, Forest_190,
  Forest_200, Forest_210, Forest_220, Forest_230, Forest_240, Forest_250, Forest_260, Forest_270, Forest_280,
  Forest_290, Forest_300, Forest_310, Forest_320, Forest_330, Forest_340, Forest_350, Forest_360, Forest_370,
  Forest_380, Forest_390, Forest_400, Forest_410, Forest_420,
  arid_10 = 2000, arid_20, arid_30, arid_40, arid_50, arid_60, arid_70, arid_80, arid_90, arid_100, arid_110,
  arid_120, arid_130, arid_140, arid_150, arid_160, arid_170, arid_180, arid_190, arid_200, arid_210, arid_220,
  arid_230, arid_240, arid_250, arid_260, arid_270, arid_280, arid_290, arid_300, arid_310, arid_320, arid_330,
  arid_340, arid_350, arid_360, arid_370, arid_380, arid_390, arid_400, arid_410, arid_420, arid_430,
  Swamp_10 = 3000, Swamp_20, Swamp_30, Swamp_40, Swamp_50, Swamp_60, Swamp_70, Swamp_80, Swamp_90, Swamp_100,
  Swamp_110, Swamp_120, Swamp_130, Swamp_140, Swamp_150, Swamp_160, Swamp_170, Swamp_180, Swamp_190, Swamp_200,
  Swamp_210, Swamp_220, Swamp_230, Swamp_240, Swamp_250, Swamp_260, Swamp_270, Swamp_280, Swamp_290, Swamp_300,
  Swamp_310, Swamp_320, Swamp_330, Swamp_340, Swamp_350, Swamp_360, Swamp_370, Swamp_380, Swamp_390, Swamp_400,
  CraftingRoom_001, CraftingRoom_002, CraftingRoom_003,
  Cold_10 = 4000, Cold_20, Cold_30, Cold_40, Cold_50, Cold_60, Cold_70, Cold_80, Cold_90, Cold_100, Cold_110,
  Cold_120, Cold_130, Cold_140, Cold_150, Cold_160, Cold_170, Cold_180, Cold_190, Cold_200, Cold_210, Cold_220,
  Cold_230, Cold_240, Cold_250, Cold_260, Cold_270, Cold_280, Cold_290, Cold_300, Cold_310, Cold_320, Cold_330,
  Cold_340, Cold_350, Cold_360, Cold_370, Cold_380, Cold_390, Cold_400,
  Desert_10 = 5000, Desert_20, Desert_30, Desert_40, Desert_50, Desert_60, Desert_70, Desert_80, Desert_90,
  Desert_100, Desert_110, Desert_120, Desert_130, Desert_140, Desert_150, Desert_160, Desert_170, Desert_180,
  Desert_190, Desert_200,
  Jungle_10 = 6000, Jungle_20, Jungle_30, Jungle_40, Jungle_50, Jungle_60, Jungle_70, Jungle_80, Jungle_90,
  Jungle_100, Jungle_110, Jungle_120, Jungle_130, Jungle_140, Jungle_150, Jungle_160, Jungle_170, Jungle_180,
  Jungle_190, Jungle_200, Jungle_210, Jungle_220, Jungle_230, Jungle_240, Jungle_250, Jungle_260, Jungle_270,
  Jungle_280, Jungle_290, Jungle_300, Jungle_310, Jungle_320, Jungle_330, Jungle_340, Jungle_350, Jungle_360,
  Jungle_370, Jungle_380, Jungle_390, Jungle_400, Jungle_410, Jungle_420, Jungle_430, Jungle_440, Jungle_450,
  Jungle_460, Jungle_470, Jungle_480,
  MountainsPurple_001, MountainsPurple_002, MountainsPurple_003, MountainsPurple_004, MountainsPurple_005,
  MountainsPurple_006, MountainsPurple_007, MountainsPurple_008,
  Pole_10 = 7000, Pole_20, Pole_30, Pole_40, Pole_50, Pole_60, Pole_70, Pole_80, Pole_90, Pole_100, Pole_110,
  Pole_120, Pole_130, Pole_140, Pole_150, Pole_160, Pole_170, Pole_180, Pole_190, Pole_200, Pole_210, Pole_220,
  Pole_230, Pole_240, Pole_250, Pole_260, Pole_270, Pole_280, Pole_290, Pole_300, Pole_310, Pole_320, Pole_330,
  Pole_340, Pole_350, Pole_360, Pole_370, Pole_380, Pole_390, Pole_400, Pole_410, Pole_420,
  Beach_10 = 8000, Beach_20, Beach_30, Beach_40, Beach_50, Beach_60, Beach_70, Beach_80, Beach_90, Beach_100,
  Beach_110, Beach_120, Beach_130, Beach_140, Beach_150, Beach_160, Beach_170, Beach_180, Beach_190, Beach_200,
  Undersea_10, Undersea_20, Undersea_30, Undersea_40, Undersea_50,
  Valley_Stream_10 = 400, Valley_Stream_20, Valley_Stream_30, Valley_Stream_40, Valley_Stream_50, Valley_Stream_60,
  Valley_Stream_70, Valley_Stream_80, Valley_Stream_90, Valley_Stream_100, Valley_Stream_110, Valley_Stream_120,
  Valley_Stream_130, Valley_Stream_140, Valley_Stream_150, Valley_Stream_160);

// Here none is 0, so a value-initialised EventId is none, unlike a MissionId. The numbers between
// the events are not members: IsMember accepts 5 and refuses 6. An event added without a value
// takes the number after its neighbour, so one put after christmas would be 11 and leave halloween
// at 15.
FERN_ENUM(EventId, none, lunar_new_year = 5, christmas = 10, halloween = 15);
// clang-format on

}  // namespace fern
