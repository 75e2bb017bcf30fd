#pragma once

#include <iosfwd>

#include "playtest/driver.h"

namespace fern {

// Plays one step a line; a line that begins with # is a comment. Throws, with the line, at a step that fails.
//
//   tap NAME | tap X Y | hold X Y SECONDS | swipe X Y X Y | back | wait SECONDS | clock MINUTES | finish-battle
//   restart | shot FILE | expect-screen ID | print
//
// X and Y are world units: the middle of the screen is 768 1024, and y points up.
void RunScript(Driver& driver, std::istream& script, std::ostream& out);

}  // namespace fern
