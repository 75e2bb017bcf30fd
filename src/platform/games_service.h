#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/enum.h"
#include "core/time.h"

namespace fern {

// DataUnreadable: the saved game is there, but what it holds cannot be read. Unlike the other errors, it says what the
// cloud holds.
FERN_ENUM(SavedGameStatus, Success, AuthenticationError, BadInputError, InternalError, DataUnreadable);

struct SavedGameMetadata {
  std::string name;
  std::string description;
  Instant lastModified = FIRST_INSTANT;
};

// Sign-in, the cloud's saved games and the leaderboards. Callbacks come later, on the main thread, or perhaps never.
class GamesService {
 public:
  using SavedGameCallback = std::function<void(SavedGameStatus, const SavedGameMetadata&)>;
  using BytesCallback = std::function<void(SavedGameStatus, const std::string& bytes)>;

  virtual ~GamesService() = default;

  virtual void Authenticate(std::function<void(bool success)> done) = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual void SignOut() = 0;
  virtual std::string UserName() const = 0;
  // A picture's resource path.
  virtual std::string UserPicture() const = 0;

  virtual void OpenSavedGame(const std::string& name, SavedGameCallback done) = 0;
  // One that was never written is a success with no bytes; one whose bytes cannot be had is DataUnreadable.
  virtual void ReadSavedGame(const SavedGameMetadata& game, BytesCallback done) = 0;
  virtual void CommitSavedGame(const SavedGameMetadata& game, std::string bytes, SavedGameCallback done) = 0;

  virtual void ReportScore(std::string_view leaderboard, std::int64_t score) = 0;
  virtual void ShowLeaderboards() = 0;
};

}  // namespace fern
