#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fern {

class Den;
class Player;

// What the cloud holds: four save texts. An empty one is a record that the copy does not carry.
struct KT_GPSavedGame {
  std::string playerJson;
  std::string denJson;
  std::string inventoryJson;
  std::string jobsLogJson;
};

// The figures by which two copies are compared, and which the conflict window shows.
struct ProgressSummary {
  static ProgressSummary Of(const Player& player, const Den& den);
  static ProgressSummary Local();

  bool operator==(const ProgressSummary&) const = default;

  int coins = 0;
  int gems = 0;
  int commons = 0;
  int uncommons = 0;
  int rares = 0;
};

// A downloaded copy of the progress that has been checked whole.
class CloudCopy {
 public:
  // The live records, as the bytes to upload.
  static std::string ToBytes();
  // Nothing, and a line in the log, when any part is damaged or the player is missing. Touches nothing live.
  static std::optional<CloudCopy> FromBytes(std::string_view bytes);

  // A copy that carries no creatures counts the local ones, which taking it would keep.
  const ProgressSummary& Summary() const { return summary_; }
  // The player has to choose. A copy that does not conflict is taken without asking.
  bool Conflicts() const { return summary_ != ProgressSummary::Local(); }

  // Replaces the four live records and their files, and takes up the new team. Whoever still holds a creature holds a
  // discarded one.
  void Take() const;

 private:
  CloudCopy(KT_GPSavedGame record, ProgressSummary summary) : record_(std::move(record)), summary_(summary) {}

  KT_GPSavedGame record_;
  ProgressSummary summary_;
};

}  // namespace fern
