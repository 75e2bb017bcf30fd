#pragma once

#include <string>
#include <string_view>

#include "meta/challenges.h"

namespace fern {

// The challenges file is plain JSON in which every object names its class.
std::string ToChallengesText(const ChallengesLog& log);

// Throws DamagedRecord.
ChallengesLog FromChallengesText(std::string_view text);

}  // namespace fern
