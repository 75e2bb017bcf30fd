/*
 * Turns an animation id into a record with frame paths and timings, by looking it up in one
 * constant table. LoadAnimation by id finds the row, builds the paths with one of the two path
 * functions, depending on where the frames are kept, and copies the timings. IsDefined uses the
 * same lookup, so it tells beforehand whether LoadAnimation would throw. Nothing is cached or
 * changed between calls, and no image is opened here: the results are just names.
 */
#include "catalogue/creatures/animation_factory.h"

#include <stdexcept>

#include "core/lists.h"

namespace fern::AnimationFactory {
namespace {

// Unscoped, so that the table rows can name the source without a prefix.
enum Source { ATLAS, LOOSE };

// Rows are filled by position, so the order of the fields is part of the table. The last two are
// both floats: swapped values would compile without a word and exchange movement and rest.
struct Definition {
  AnimationId id;
  Source source;
  const char* file;
  int frames;
  float cycleSeconds;
  float pauseSeconds;
};

using enum AnimationId;

// The frame count has to agree with the numbered frames that exist, since nothing here looks for
// them. The row of bee gives 4 frames, an animationTime of 0.8 and a stillTime of 3.5. The time of
// flying_bird is written 1.0f / 3 because 1 / 3 would be an integer division and give 0.
constexpr Definition DEFINITIONS[] = {
    {bee, ATLAS, "bee", 4, 0.8f, 3.5f},
    {butterfly_monarch, ATLAS, "butterfly_monarch", 8, 0.8f, 4},
    {butterfly_morpho, ATLAS, "butterfly_morpho", 6, 0.8f, 3.5f},
    {FireflyBlue, LOOSE, "animations/animals/firefly blue/firefly cyan.0.1", 1, 1, 4},
    {FireflyPurple, LOOSE, "animations/animals/firefly purple/firefly purple.0.1", 1, 1, 4},
    {FireflyYellow, LOOSE, "animations/animals/firefly yellow/firefly yellow.0.1", 1, 1, 4},
    {scarab_golden, ATLAS, "scarab_golden", 1, 0.8f, 3.5f},
    {spider_1, ATLAS, "spider_1", 1, 0.8f, 3.5f},
    {wasp, ATLAS, "wasp", 4, 0.8f, 3.5f},
    {Blink, ATLAS, "blink", 14, 0.42f, 0},
    {Confetti, ATLAS, "confetti", 10, 1, 1},
    {DisappearingAnimalDust, ATLAS, "disappear.animal", 8, 0.42f, 0},
    {DisappearingGoo, LOOSE, "animations/effects/disappearing goo/mud", 7, 0.42f, 0},
    {Fireworks, ATLAS, "fireworks", 11, 1, 1},
    {GetDown, ATLAS, "getdown", 5, 0.8f, 2.5f},
    {GooBubble, LOOSE, "animations/effects/goo bubble/burbujas", 11, 1.6f, 0},
    {GrabAll, ATLAS, "graball", 11, 1.3f, 0},
    {LineH, ATLAS, "line.h", 12, 1, 0},
    {LineV, ATLAS, "line.v", 12, 1, 0},
    {LineUD, ATLAS, "line.ud", 12, 1, 0},
    {LineDU, ATLAS, "line.du", 12, 1, 0},
    {Rays, LOOSE, "animations/effects/rays/rays", 4, 0.75f, 0},
    {ReleaseMushroomDust, ATLAS, "release_mushroom_dust", 5, 0.76f, 0},
    {flying_butterfly, ATLAS, "flyingbutterfly", 14, 0.48f, 21},
    {flying_butterfly_2, ATLAS, "flyingbutterfly_2", 14, 0.48f, 21},
    {flying_bird, ATLAS, "flyingbird", 15, 1.0f / 3, 38},
    {home_lake_sparkles, ATLAS, "home_lake_sparkles", 5, 5.33f, 0},
    {sparkle, ATLAS, "sparkle", 5, 0.6f, 0},
    {path_button_glow, ATLAS, "button_glow", 12, 0.62f, 1.1f},
    {path_fireflies, ATLAS, "path_fireflies", 14, 2, 10},
    {path_forest_river_0, ATLAS, "path_forest_river_0", 5, 6, 0},
    {path_forest_river_1, ATLAS, "path_forest_river_1", 3, 3, 0},
    {flag, ATLAS, "flag", 6, 0.7f, 0},
    {flag_blue_light, ATLAS, "flag.blue.light", 6, 0.7f, 0},
    {flag_green_dark, ATLAS, "flag.green.dark", 6, 0.7f, 0},
    {flag_green_light, ATLAS, "flag.green.light", 6, 0.7f, 0},
    {flag_orange, ATLAS, "flag.orange", 6, 0.7f, 0},
    {flag_violet, ATLAS, "flag.violet", 6, 0.7f, 0},
    {flag_white, ATLAS, "flag.white", 6, 0.7f, 0},
    {flag_glow, ATLAS, "flag_glow", 5, 1, 1},
    {GooSink, ATLAS, "goo.sink", 10, 1.2f, 2.6f},
    {GooSpring, ATLAS, "goo.spring", 14, 3, 0},
    {MudSink, ATLAS, "mud.sink", 1, 1, 2},
    {MudSpring, ATLAS, "mud.spring", 14, 2, 4},
    {Water, ATLAS, "water", 4, 2, 0},
    {WaterTop, ATLAS, "river", 4, 2, 0},
    {WaterSink, ATLAS, "water.sink", 10, 1, 2},
};

// The table lives as long as the program, so the pointer stays valid. Null means that the id has
// no row.
const Definition* Find(AnimationId id) {
  return FindIf(DEFINITIONS, [id](const Definition& definition) { return definition.id == id; });
}

}  // namespace

Anim LoadAnimation(AnimationId id) {
  const Definition* definition = Find(id);
  // Checked before the record is built, which reads through the pointer. The name in the message
  // tells which id lacks a row.
  if (!definition) throw std::out_of_range("No definition for the animation " + NameOf(id));
  // With two arguments, LoadAnimation is the overload for paths below, not a recursion. For bee
  // the atlas branch gives "atlas/animsAtlas/bee.1" to "atlas/animsAtlas/bee.4"; a loose row such
  // as GooBubble keeps its path and gets ".1" to ".11".
  return {.id = id,
          .frames = definition->source == ATLAS ? LoadAnimationFromAtlas(definition->file, definition->frames)
                                                : LoadAnimation(definition->file, definition->frames),
          .animationTime = definition->cycleSeconds,
          .stillTime = definition->pauseSeconds};
}

bool IsDefined(AnimationId id) { return Find(id) != nullptr; }

std::vector<std::string> LoadAnimation(std::string_view file, int nframes) {
  std::vector<std::string> frames;
  // Frame numbers start at 1, so nframes is the last number used. A count of 0 or less gives an
  // empty list.
  for (int n = 1; n <= nframes; ++n) frames.push_back(std::string(file) + "." + std::to_string(n));
  return frames;
}

std::vector<std::string> LoadAnimationFromAtlas(std::string_view file, int nframes) {
  // Puts the atlas folder in front and leaves the numbering to LoadAnimation. The joined string is
  // a temporary, but it outlives the call, and the frames returned are strings of their own.
  return LoadAnimation("atlas/animsAtlas/" + std::string(file), nframes);
}

}  // namespace fern::AnimationFactory
