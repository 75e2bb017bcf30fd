#pragma once

#include <concepts>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares a scoped enumeration together with its names, which save files, text keys and pictures depend on.
// A member's value is either left out or a plain decimal number.
#define FERN_ENUM(Type, ...)                                   \
  enum class Type : int { __VA_ARGS__ };                       \
  [[maybe_unused]] inline const auto& EnumTableOf(Type) {      \
    static const ::fern::EnumTable table(#Type, #__VA_ARGS__); \
    return table;                                              \
  }                                                            \
  static_assert(true)

namespace fern {

// The members of one enumeration, read from the text of its declaration.
class EnumTable {
 public:
  struct Member {
    int value;
    std::string name;
  };

  EnumTable(std::string_view type, std::string_view declaration);

  const std::vector<Member>& Members() const { return members_; }
  const Member* Find(int value) const;
  const Member* Find(std::string_view name) const;
  std::string Name(int value) const;
  int Parse(std::string_view name) const;

 private:
  std::string type_;
  std::vector<Member> members_;
  std::vector<int> byValue_;
};

template <typename E>
concept NamedEnum = requires(E member) {
  { EnumTableOf(member) } -> std::same_as<const EnumTable&>;
};

// The member's name as declared, or the digits of a value that is no member.
template <NamedEnum E>
std::string NameOf(E member) {
  return EnumTableOf(member).Name(static_cast<int>(member));
}

// Whether a number, as read from a file, is a member.
template <NamedEnum E>
bool IsMember(int value) {
  return EnumTableOf(E{}).Find(value) != nullptr;
}

// The member of that name, ignoring case.
template <NamedEnum E>
std::optional<E> TryParseEnum(std::string_view name) {
  const EnumTable::Member* member = EnumTableOf(E{}).Find(name);
  return member ? std::optional(static_cast<E>(member->value)) : std::nullopt;
}

// As TryParseEnum, but throws std::invalid_argument when there is no such member.
template <NamedEnum E>
E ParseEnum(std::string_view name) {
  return static_cast<E>(EnumTableOf(E{}).Parse(name));
}

// Every member, in the order of declaration.
template <NamedEnum E>
const std::vector<E>& MembersOf() {
  static const std::vector<E> all = [] {
    std::vector<E> members;
    for (const EnumTable::Member& member : EnumTableOf(E{}).Members()) members.push_back(static_cast<E>(member.value));
    return members;
  }();
  return all;
}

template <NamedEnum E>
std::ostream& operator<<(std::ostream& out, E member) {
  return out << NameOf(member);
}

}  // namespace fern
