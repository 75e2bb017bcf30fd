#pragma once

#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "core/enum.h"
#include "core/time.h"
#include "meta/saves/damaged_record.h"

// How the values of saved records are written as JSON and, strictly, read back. Every reader throws DamagedRecord.
namespace fern::json_values {

using Json = nlohmann::ordered_json;

constexpr int INDENT = 2;

inline Json ParseObject(std::string_view text) {
  // Copying JSON recurses, so a text nested far deeper than any record is refused while it is read.
  constexpr int MAX_DEPTH = 16;
  const auto refuseDeep = [](int depth, Json::parse_event_t, Json&) {
    RefuseUnless(depth <= MAX_DEPTH, "nested too deeply");
    return true;
  };
  Json json = Json::parse(text, refuseDeep, /*allow_exceptions=*/false);
  RefuseUnless(json.is_object(), "not a JSON object");
  return json;
}

inline int64_t ReadWhole(const Json& json, int64_t least, int64_t most) {
  RefuseUnless(json.is_number_integer(), "not a whole number");
  const bool beyond64Bits = json.is_number_unsigned() && json.get<int64_t>() < 0;
  const int64_t number = json.get<int64_t>();
  RefuseUnless(!beyond64Bits && number >= least && number <= most, "out of range");
  return number;
}

inline void Read(const Json& json, int& value) {
  value = static_cast<int>(ReadWhole(json, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

inline void Read(const Json& json, Instant& value) {
  value = FromFileTime(ReadWhole(json, ToFileTime(FIRST_INSTANT), ToFileTime(LAST_INSTANT)));
}

inline void Read(const Json& json, float& value) {
  RefuseUnless(json.is_number() && IsCount(json.get<double>()), "not an amount");
  value = json.get<float>();
}

inline void Read(const Json& json, bool& value) {
  RefuseUnless(json.is_boolean(), "neither true nor false");
  value = json.get<bool>();
}

inline void Read(const Json& json, std::string& value) {
  RefuseUnless(json.is_string(), "not a text");
  value = json.get<std::string>();
}

template <NamedEnum E>
void Read(const Json& json, E& value) {
  int number = 0;
  Read(json, number);
  RefuseUnless(IsMember<E>(number), "an unknown id");
  value = static_cast<E>(number);
}

template <typename Value>
void Read(const Json& json, std::vector<Value>& list) {
  RefuseUnless(json.is_array(), "not a list");
  list.resize(json.size());
  for (size_t k = 0; k < list.size(); ++k) Read(json[k], list[k]);
}

// Null when the member is missing, or is JSON's null.
inline const Json* FindMember(const Json& object, const std::string& key) {
  const auto member = object.find(key);
  return member == object.end() || member->is_null() ? nullptr : &*member;
}

// Whether a member holds one figure: a count, an amount, an instant or an id.
template <typename Value>
concept Figure = (std::is_arithmetic_v<Value> && !std::is_same_v<Value, bool>) || std::is_enum_v<Value> ||
                 std::is_same_v<Value, Instant>;

// A missing member reads as 0 or empty, and so does a null list or text. A null figure is refused: no record is
// written with one, and reading it as 0 would take a purse for an empty one.
template <typename Value>
void ReadMember(const Json& object, const std::string& key, Value& value) {
  value = Value{};
  try {
    const auto member = object.find(key);
    if (member == object.end()) return;
    if (member->is_null()) {
      RefuseUnless(!Figure<Value>, "null where a figure is due");
      return;
    }
    Read(*member, value);
  } catch (const DamagedRecord& fault) {
    throw DamagedRecord(key + ": " + fault.what());
  }
}

inline Json Write(Instant value) { return ToFileTime(value); }

template <typename Value>
Json Write(const Value& value) {
  return value;
}

template <typename Value>
Json Write(const std::vector<Value>& list) {
  Json json = Json::array();
  for (const Value& value : list) json.push_back(Write(value));
  return json;
}

}  // namespace fern::json_values
