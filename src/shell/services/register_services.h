#pragma once

namespace fern {

// Makes the settings screen, and the windows of the sign-in, the videos, the update and the rating, known by name.
void RegisterServices();

}  // namespace fern
