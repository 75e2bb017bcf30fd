/*
 * Plays each chosen match to its end and reports it as one line of JSON, with the faults gathered
 * for the caller. A match is a job, a level and a seed, and these fix all that is drawn, so it can
 * be played a second time on screen and must give the same Outcome. Both ways go through Prepare
 * before the battle is created, because it picks up the team, the job and the generator from
 * GameControl.
 */
#include "playtest/battles.h"

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "bot/battle_bot.h"
#include "catalogue/levels/job_factory.h"
#include "meta/game_control.h"
#include "playtest/driver.h"
#include "playtest/finish_battle.h"

namespace fern {
namespace {

struct Match {
  JobId job;
  int level;
  std::uint64_t seed;

  // It also names the run's files; the screen's run adds a suffix to have its own.
  std::string Name() const { return fmt::format("{}-{}-{}", NameOf(job), level, seed); }
};

// The comparison takes in every field, down to the cells of the board and the loot, so a single
// tile that differs makes two outcomes unequal.
struct Outcome {
  std::string result;
  int moves = 0;
  int movesGoneRound = 0;
  int score = 0;
  int coins = 0;
  int teamMp = 0;
  Grid<Cell> board;
  Backpack loot;
  std::map<std::string, int> abilitiesUsed;

  bool operator==(const Outcome&) const = default;
};

// The bot's own dice, different for each job so that one seed tries many teams.
Random DiceFor(const Match& match) {
  // Each job has three numbers to itself: levels 0, 1 and 2 come just before level 0 of the next
  // job. The arithmetic is unsigned, so it may wrap round without harm.
  return Random(~match.seed * 100'003 + static_cast<std::uint64_t>(match.job) * 3 + match.level);
}

// From here on the match alone decides what is drawn.
void Prepare(const Match& match, const BattlesOptions& battles, Random& dice) {
  // Seeded afresh, so that draws made while the game was starting do not shift those of the
  // battle.
  GameControl::rand = Random(match.seed);
  // A team that was asked for goes before a random one, even with abilities. The random team takes
  // its draws from the dice before the bot does, in the same order in both ways of playing.
  if (battles.abilities && battles.team.empty()) {
    FieldRandomTeam(dice);
  } else {
    FieldTeam(battles.team.empty() ? UsualTeam() : battles.team, UsualCreatureLevel(match.level));
  }
  ChooseJob(match.job, match.level);
}

Outcome OutcomeOf(const BattleFlow& flow, const BattleBot& bot) {
  // A battle without a result has not ended, so it is neither won nor lost.
  const char* result = !flow.Result() ? "stuck" : flow.Result()->won ? "won" : "lost";
  const Game& game = flow.GetGame();
  return {.result = result,
          .moves = bot.Moves(),
          .movesGoneRound = flow.MovesGoneRound(),
          .score = game.job->score,
          .coins = game.job->coins,
          .teamMp = game.team.GetMP(),
          .board = game.plane->board,
          .loot = game.backpack,
          .abilitiesUsed = bot.UsedAbilities()};
}

Outcome PlayUnseen(const Match& match, const PlaytestOptions& options, const BattlesOptions& battles) {
  ManualClock clock(options.now);
  FixedTimeZone zone;
  const auto files = options.ForFreshRun(match.Name()).OpenFiles();
  GameControl::Start({.clock = &clock, .zone = &zone, .files = files.get(), .seed = match.seed});
  GameControl::LoadGame();
  Random dice = DiceFor(match);
  Prepare(match, battles, dice);
  // The battle starts only now, with the team and job that Prepare has set.
  BattleFlow flow(Match3Sim::Start());
  BattleBot bot(flow);
  if (battles.abilities) bot.UseAbilities(dice);
  bot.PlayToEnd();
  return OutcomeOf(flow, bot);
}

// The options are a copy, so what is switched off here stays on for the caller.
Outcome PlayOnScreen(const Match& match, PlaytestOptions options, const BattlesOptions& battles) {
  Random decoration;
  options.veteran = options.everyCreature = false;
  Driver driver(options.ForFreshRun(match.Name() + "-screen"));
  driver.Tick();
  // Whatever the launch has opened is cleared away, so that the battle does not begin behind it.
  mcm->CloseModal();
  GameControl::activeInteractionId = InteractionId::none;
  // Draws made only for show get their own generator. Taken from GameControl::rand, they would
  // shift the battle's draws, and the board would differ from the unseen one.
  GameControl::decoration = &decoration;

  Random dice = DiceFor(match);
  Prepare(match, battles, dice);
  mcm->SetActive(ScreenId::Game);
  BattleBot bot(FlowOnScreen());
  if (battles.abilities) bot.UseAbilities(dice);
  PlayOnScreenUntil(driver, bot, [] { return FlowOnScreen().Result().has_value(); });
  GameControl::decoration = &GameControl::rand;
  return OutcomeOf(FlowOnScreen(), bot);
}

std::vector<Match> ListMatches(const PlaytestOptions& options, const BattlesOptions& battles) {
  std::vector<Match> matches;
  for (JobId job : battles.job ? std::vector{*battles.job} : JobFactory::DefinedJobs()) {
    // A given level is both ends of the range, so the loop runs once; without one it goes from 0
    // to MAX_JOB_LEVEL inclusive.
    for (int level = battles.level.value_or(0); level <= battles.level.value_or(Game::MAX_JOB_LEVEL); ++level) {
      // With a first seed of 7 and three seeds, these are 7, 8 and 9.
      for (int i = 0; i < battles.seeds; ++i) matches.push_back({job, level, options.seed + i});
    }
  }
  std::vector<Match> share;
  for (std::size_t index = 0; index < matches.size(); ++index) {
    // The share goes by place in the full list, so runs that divide the work need the same options
    // to list the same matches.
    if (battles.share.Takes(index)) share.push_back(matches[index]);
  }
  return share;
}

}  // namespace

std::vector<std::string> RunBattles(const PlaytestOptions& options, const BattlesOptions& battles, std::ostream& out) {
  std::vector<std::string> faults;
  for (const Match& match : ListMatches(options, battles)) {
    // One match may be blamed more than once. The text begins with the arguments that single it
    // out, its own seed included.
    const auto blame = [&](std::string_view fault) {
      faults.push_back(
          fmt::format("--job {} --level {} --seed {}: {}", NameOf(match.job), match.level, match.seed, fault));
    };
    // An exception ends this match alone, and the rest are still played. If the unseen battle
    // throws, no line is printed for it.
    try {
      const Outcome outcome = PlayUnseen(match, options, battles);
      // The object is left open here, so that the abilities can be added before the closing brace.
      out << fmt::format(R"({{"job":"{}","level":{},"seed":{},"result":"{}","moves":{},"score":{})", NameOf(match.job),
                         match.level, match.seed, outcome.result, outcome.moves, outcome.score);
      if (battles.abilities) out << R"(,"abilities":)" << nlohmann::json(outcome.abilitiesUsed).dump();
      out << "}\n";
      if (outcome.result == "stuck") blame("the battle is stuck");
      if (outcome.movesGoneRound > 0) blame("a move went round, and was ended with the board as it stood");
      if (battles.screen && PlayOnScreen(match, options, battles) != outcome) blame("it ends otherwise on screen");
    } catch (const std::exception& error) {
      blame(error.what());
    }
  }
  return faults;
}

}  // namespace fern
