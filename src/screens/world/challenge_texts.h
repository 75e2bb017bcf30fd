#pragma once

#include <string>

#include "meta/challenges.h"

// What a challenge's slot says, in the player's language. Each is empty where there is nothing to say.
namespace fern::ChallengeTexts {

std::string Description(const Challenge& challenge);
// "3/24"
std::string Progress(const Challenge& challenge);
std::string Reward(const Challenge& challenge);
// How long it will last once it is begun: "3 days".
std::string Length(const Challenge& challenge);
// How to go about it. A seasonal challenge has words of its own.
std::string Info(const Challenge& challenge);

}  // namespace fern::ChallengeTexts
