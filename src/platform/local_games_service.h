/*
 * Declares a games service that answers from local files while signed in, with outcomes that can
 * be set beforehand. The Conduct fields go to the courier with the answers of their operations and
 * say whether those fail. Authenticate must have answered before saved games or the user's name
 * are to be had.
 */
#pragma once

#include <map>

#include "core/clock.h"
#include "core/file_store.h"
#include "platform/courier.h"
#include "platform/games_service.h"

namespace fern {

// Keeps the "cloud" in a folder of its own beside the save files, so that it outlives them.
class LocalGamesService : public GamesService {
 public:
  using BestScores = std::map<std::string, std::int64_t, std::less<>>;

  // The files, clock and courier are held by reference and must outlive the service.
  LocalGamesService(FileStore& files, const Clock& clock, Courier& courier, std::string userName)
      : files_(files), clock_(clock), courier_(courier), userName_(std::move(userName)) {}

  Conduct signIn{.delay = 0.6};
  Conduct open;
  Conduct read;
  Conduct commit;
  // Called from the courier with a fresh reading of the scores; while it is unset,
  // ShowLeaderboards does nothing.
  std::function<void(const BestScores&)> presentLeaderboards;

  void Authenticate(std::function<void(bool success)> done) override;
  bool IsAuthenticated() const override { return authenticated_; }
  void SignOut() override { authenticated_ = false; }
  std::string UserName() const override { return authenticated_ ? userName_ : ""; }
  std::string UserPicture() const override { return authenticated_ ? "ui/program_icon" : ""; }

  void OpenSavedGame(const std::string& name, SavedGameCallback done) override;
  void ReadSavedGame(const SavedGameMetadata& game, BytesCallback done) override;
  void CommitSavedGame(const SavedGameMetadata& game, std::string bytes, SavedGameCallback done) override;

  void ReportScore(std::string_view leaderboard, std::int64_t score) override;
  void ShowLeaderboards() override;
  BestScores Scores() const;

 private:
  SavedGameStatus Admit(const Conduct& conduct, const std::string& name) const;

  FileStore& files_;
  const Clock& clock_;
  Courier& courier_;
  std::string userName_;
  bool authenticated_ = false;
};

}  // namespace fern
