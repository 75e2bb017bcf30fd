#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <nlohmann/json_fwd.hpp>

#include "battle/team.h"
#include "meta/challenges.h"
#include "meta/den.h"
#include "meta/inventory.h"
#include "meta/jobs_log.h"
#include "meta/player.h"
#include "meta/settings.h"
#include "support/fresh_game.h"
#include "veteran/veteran.h"

namespace fern {

using GameControl::challengesLog;
using GameControl::den;
using GameControl::inventory;
using GameControl::jobsLog;
using GameControl::player;
using GameControl::settings;
using testing::ElementsAre;
using testing::IsEmpty;

inline const std::vector<std::string> SIX_FILES = {"kts.sav", "ktc.sav", "kti.sav", "ktp.sav", "ktj.sav", "kth.sav"};

// Writes down what it is asked.
struct RecordingServices : OnlineServices {
  bool IsSignedIn() const override { return signedIn; }
  void SaveToCloud() override { calls.push_back("upload"); }
  void ReportScore(Leaderboard board, int64_t score) override {
    calls.push_back(NameOf(board) + " " + std::to_string(score));
  }
  void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override {
    calls.push_back(name + " " + parameter + "=" + value);
  }

  bool signedIn = false;
  std::vector<std::string> calls;
};

// A fresh game that is also connected to the recording services.
class MetaGame : public FreshGame {
 protected:
  MetaGame() { Restart(); }

  void Restart(uint64_t seed = 1) {
    GameControl::Start(
        {.clock = &clock, .zone = &zone, .files = &files, .seed = seed, .deviceLanguage = language, .online = &online});
    GameControl::LoadGame();
    online.calls.clear();
  }

  void SetLocalTime(const CalendarTime& time) { clock.Set(zone.ToUtc(Local(time))); }

  // The JSON inside one of the six files.
  nlohmann::ordered_json ReadJson(const std::string& file) const;
  void WriteJson(const std::string& file, const nlohmann::ordered_json& json);

  RecordingServices online;
  int language = 0;
};

// Everything of the live player, den, inventory and jobs log that has to last, as text, one fact to a line.
std::string DescribeProgress();

// The live challenge at that place of the list.
template <typename Kind = Challenge>
Kind& ChallengeAt(int index) {
  return dynamic_cast<Kind&>(*challengesLog->activeChallenges.at(index));
}

}  // namespace fern
