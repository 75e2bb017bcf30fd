#pragma once

#include <string>
#include <string_view>
#include <vector>

// Faults of the resources that the game survives but a playtest must not pass: a missing picture, sound or text, or
// a text too long for its box. Each is kept once.
namespace fern::Problems {

void Report(std::string_view kind, std::string_view what);
// A picture, sound, text, screen or letter that the game asked for and lacks, by its name. It is reported as
// "missing <what>", and the log hears of it the first time, so that a player's log points at what to mend.
void Missing(std::string_view what, std::string_view name);

// Everything reported since the last call, as "kind: what", sorted.
std::vector<std::string> Take();

}  // namespace fern::Problems
