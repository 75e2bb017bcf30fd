/*
 * Turns the text of an enum declaration into a table for lookups in both directions. The
 * constructor parses the text once into members in declaration order, plus a list of their indexes
 * sorted by value. Lookups by value do a binary search in that list, while lookups by name scan
 * the members and ignore case.
 */
#include "core/enum.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "core/text.h"

namespace fern {

EnumTable::EnumTable(std::string_view type, std::string_view declaration) : type_(type) {
  int next = 0;
  for (std::string_view entry : Split(declaration, ',')) {
    const size_t equals = entry.find('=');
    const std::string_view name = Trim(entry.substr(0, equals));
    if (name.empty()) continue;
    // An explicit value, which may be negative, resets the counter: "a, b = 5, c" gives 0, 5 and
    // 6.
    if (equals != std::string_view::npos) next = std::stoi(std::string(entry.substr(equals + 1)));
    members_.push_back({next++, std::string(name)});
  }
  byValue_.resize(members_.size());
  std::iota(byValue_.begin(), byValue_.end(), 0);
  // The stable sort keeps declaration order among equal values, so a shared value finds the name
  // declared first.
  std::ranges::stable_sort(byValue_, {}, [this](int index) { return members_[index].value; });
}

const EnumTable::Member* EnumTable::Find(int value) const {
  const auto found = std::ranges::lower_bound(byValue_, value, {}, [this](int index) { return members_[index].value; });
  return found != byValue_.end() && members_[*found].value == value ? &members_[*found] : nullptr;
}

const EnumTable::Member* EnumTable::Find(std::string_view name) const {
  const auto found =
      std::ranges::find_if(members_, [name](const Member& member) { return EqualsIgnoringCase(member.name, name); });
  return found != members_.end() ? &*found : nullptr;
}

std::string EnumTable::Name(int value) const {
  const Member* member = Find(value);
  return member ? member->name : std::to_string(value);
}

int EnumTable::Parse(std::string_view name) const {
  if (const Member* member = Find(name)) return member->value;
  throw std::invalid_argument("\"" + std::string(name) + "\" is no member of " + type_);
}

}  // namespace fern
