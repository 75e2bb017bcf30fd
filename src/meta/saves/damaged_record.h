#pragma once

#include <stdexcept>
#include <string>

#include "core/item_id.h"

namespace fern {

// Thrown while a saved record is read, before anything live has changed.
struct DamagedRecord : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline void RefuseUnless(bool sound, const char* fault) {
  if (!sound) throw DamagedRecord(fault);
}

// No play counts this far, and a count below it can go on growing without overflow.
constexpr int MAX_SAVED_COUNT = 1'000'000'000;

template <typename Number>
constexpr bool IsCount(Number number) {
  return number >= 0 && number <= MAX_SAVED_COUNT;
}

// None and Empty stand for no item on a board, Any for any item, and the reward dummies hold places in the list of ids;
// nothing that a player holds or collects is one of them.
inline bool IsPlaceholder(ItemId itemId) {
  using enum ItemId;
  return itemId == None || itemId == Empty || itemId == Any || itemId == reward_dummy1 || itemId == reward_dummy2 ||
         itemId == reward_dummy3 || itemId == reward_dummy4;
}

// Whether each of the parallel lists has an element for every key.
template <typename Keys, typename... Lists>
bool AllCover(const Keys& keys, const Lists&... lists) {
  return ((lists.size() >= keys.size()) && ...);
}

}  // namespace fern
