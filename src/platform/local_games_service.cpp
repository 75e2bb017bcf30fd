/*
 * Acts out sign-in, saved games and leaderboards with local files. A saved-game call passes Admit,
 * does its file work at once and sends only the answer through the courier, so the callback gets
 * the outcome as it stood at the time of the call. Nothing is admitted until Authenticate's answer
 * has been delivered, as that is what sets authenticated_. Scores are kept in one text file, read
 * whole and written whole for each new best.
 */
#include "platform/local_games_service.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "core/log.h"

namespace fern {
namespace {

const std::string FOLDER = "cloud/";
// The dot keeps this file apart from saved games, whose names IsPlainName limits to letters,
// digits and underscores.
const std::string SCORES_FILE = FOLDER + "leaderboards.txt";

// Names become file names and words in the scores file, so a slash, a dot or a space must not get
// in. The unsigned char matters: std::isalnum is undefined for negative values.
bool IsPlainName(std::string_view name) {
  return !name.empty() && std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

struct StoredGame {
  Instant lastModified = FIRST_INSTANT;
  std::string bytes;
};

// The file's first line is the time of writing. Nothing if the file is there but cannot be read or makes no sense
// (empty, with no time or a broken one, a folder, a file that may not be read): it is still a saved game.
std::optional<StoredGame> Load(const FileStore& files, const std::string& name) {
  // A game never written counts as an empty one from FIRST_INSTANT, which callers can tell from
  // the nothing given for a damaged file.
  if (files.Look(FOLDER + name) == Presence::absent) return StoredGame{};
  const std::string file = files.Read(FOLDER + name).value_or("");
  const std::size_t lineEnd = file.find('\n');
  const std::optional<Instant> time = lineEnd == file.npos ? std::nullopt : ParseIso8601(file.substr(0, lineEnd));
  if (!time) return {};
  return StoredGame{*time, file.substr(lineEnd + 1)};
}

}  // namespace

void LocalGamesService::Authenticate(std::function<void(bool)> done) {
  courier_.Send(signIn, [this, success = !signIn.fails, done = std::move(done)] {
    authenticated_ = success;
    done(success);
  });
}

SavedGameStatus LocalGamesService::Admit(const Conduct& conduct, const std::string& name) const {
  if (!authenticated_) return SavedGameStatus::AuthenticationError;
  if (!IsPlainName(name)) return SavedGameStatus::BadInputError;
  return conduct.fails ? SavedGameStatus::InternalError : SavedGameStatus::Success;
}

void LocalGamesService::OpenSavedGame(const std::string& name, SavedGameCallback done) {
  const SavedGameStatus status = Admit(open, name);
  SavedGameMetadata game{.name = name};
  // An unreadable game still opens with success, dated FIRST_INSTANT; the damage comes out in
  // ReadSavedGame as DataUnreadable.
  if (status == SavedGameStatus::Success) game.lastModified = Load(files_, name).value_or(StoredGame{}).lastModified;
  courier_.Send(open, [=] { done(status, game); });
}

void LocalGamesService::ReadSavedGame(const SavedGameMetadata& game, BytesCallback done) {
  SavedGameStatus status = Admit(read, game.name);
  std::optional<StoredGame> stored;
  if (status == SavedGameStatus::Success && !(stored = Load(files_, game.name)))
    status = SavedGameStatus::DataUnreadable;
  courier_.Send(read, [=] { done(status, stored ? stored->bytes : ""); });
}

void LocalGamesService::CommitSavedGame(const SavedGameMetadata& game, std::string bytes, SavedGameCallback done) {
  SavedGameStatus status = Admit(commit, game.name);
  SavedGameMetadata written = game;
  if (status == SavedGameStatus::Success) {
    if (files_.Write(FOLDER + game.name, ToIso8601(clock_.Now()) + "\n" + bytes)) {
      written.lastModified = clock_.Now();
    } else {
      status = SavedGameStatus::InternalError;
    }
  }
  courier_.Send(commit, [=] { done(status, written); });
}

LocalGamesService::BestScores LocalGamesService::Scores() const {
  BestScores scores;
  std::istringstream in(files_.Read(SCORES_FILE).value_or(""));
  std::string leaderboard;
  for (std::int64_t score = 0; in >> leaderboard >> score;) scores[leaderboard] = score;
  return scores;
}

void LocalGamesService::ReportScore(std::string_view leaderboard, std::int64_t score) {
  if (!authenticated_ || !IsPlainName(leaderboard)) return;
  BestScores scores = Scores();
  const auto [best, isFirst] = scores.emplace(leaderboard, score);
  // emplace leaves an existing entry alone, so `best` is the old score: against 500, a 500 or 400
  // ends here and 501 is written.
  if (!isFirst && score <= best->second) return;
  best->second = score;
  std::string text;
  for (const auto& [name, value] : scores) text += name + " " + std::to_string(value) + "\n";
  if (!files_.Write(SCORES_FILE, text)) Log("Could not write " + files_.PathOf(SCORES_FILE));
}

void LocalGamesService::ShowLeaderboards() {
  if (authenticated_ && presentLeaderboards) courier_.Send({}, [this] { presentLeaderboards(Scores()); });
}

}  // namespace fern
