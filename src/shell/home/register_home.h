#pragma once

namespace fern {

// Makes the home screen, the top bar and their windows known by name.
void RegisterHome();

}  // namespace fern
