#pragma once

namespace fern {

// Makes this folder's components and screens known by name.
void RegisterCollectionScreens();

}  // namespace fern
