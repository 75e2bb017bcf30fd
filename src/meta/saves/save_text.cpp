/*
 * Turns save records into scrambled JSON text and back. Both directions walk a record's KEYS and
 * Members() together, so one pairing sets the format for writing and reading. Writing dumps the
 * object and then scrambles it; reading undoes the scrambling before it parses.
 */
#include "core/text.h"
#include "meta/saves/json_values.h"
#include "meta/saves/save_data.h"
#include "meta/saves/scrambler.h"

namespace fern {
namespace {

using namespace json_values;

template <typename SaveData, typename Visit>
void ForEachMember(SaveData& data, Visit visit) {
  const std::vector<std::string_view> keys = Split(SaveData::KEYS, ',');
  auto key = keys.begin();
  // Keys and members pair by position alone: the fold runs left to right, so the second key names
  // the second member. KEYS needs an entry for each member, in the same order, or the iterator
  // runs past the end.
  std::apply([&](auto&... members) { (visit(std::string(Trim(*key++)), members), ...); }, data.Members());
}

}  // namespace

template <typename SaveData>
std::string ToSaveText(const SaveData& data) {
  Json object;
  ForEachMember(data, [&](const std::string& key, const auto& member) { object[key] = Write(member); });
  return GameControl::Rot39(object.dump(INDENT));
}

template <typename SaveData>
SaveData FromSaveText(std::string_view text) {
  const Json object = ParseObject(GameControl::Rot39(text));
  SaveData data;
  bool anyMember = false;
  ForEachMember(data, [&](const std::string& key, auto& member) {
    ReadMember(object, key, member);
    anyMember = anyMember || FindMember(object, key);
  });
  // A record may lack a member that a newer game added, but one with none of them is no record at all.
  RefuseUnless(anyMember, "no member of the record");
  return data;
}

// The templates are defined in this source, so a new record type needs a line in both lists before
// others can link to it.
template std::string ToSaveText(const SettingsSaveData&);
template std::string ToSaveText(const PlayerSaveData&);
template std::string ToSaveText(const InventorySaveData&);
template std::string ToSaveText(const JobsLogSaveData&);
template std::string ToSaveText(const DenSaveData&);

template SettingsSaveData FromSaveText(std::string_view);
template PlayerSaveData FromSaveText(std::string_view);
template InventorySaveData FromSaveText(std::string_view);
template JobsLogSaveData FromSaveText(std::string_view);
template DenSaveData FromSaveText(std::string_view);

}  // namespace fern
