/*
 * Reads the command line, runs the one subcommand it names, and reports failures on standard error
 * with an exit code of 1. The Add functions only register options and callbacks; the work itself
 * happens inside `app.parse`, once the options are read. Battles and tour return their faults,
 * while script and monkey throw, and main gathers both kinds into `faults`. The line that repeats
 * the run is built before anything else, so that the crash handler can print it too.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <fstream>
#include <iostream>

#include "app/pixel_size.h"
#include "core/log.h"
#include "engine/problems.h"
#include "playtest/battles.h"
#include "playtest/monkey.h"
#include "playtest/script.h"
#include "playtest/tour.h"

namespace fern {
namespace {

// Nothing but the command line decides a run.
std::string howToRepeat = "to repeat:";
// The battles and tour callbacks assign the whole list, so main adds its own entries only after
// the parse.
std::vector<std::string> faults;

void SayHowToRepeatAndDie(int signal) {
  // A signal handler may do very little, so it writes a string that was finished beforehand, with
  // no formatting or streams.
  [[maybe_unused]] const auto written = write(STDERR_FILENO, howToRepeat.data(), howToRepeat.size());
  // With the default action back in place, raising the signal again makes the process die of it,
  // and the caller sees the true cause.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void AddCommonOptions(CLI::App& app, PlaytestOptions& options) {
  // These lambdas run during the parse, after this function has returned. That works because
  // `options` refers to main's object, which is still alive then.
  const auto setNow = [&](const std::string& text) {
    const std::optional<Instant> now = ParseIso8601(text);
    // A ValidationError is a ParseError, so main leaves it to CLI11 to print instead of listing it
    // as a fault.
    if (!now) throw CLI::ValidationError("--now", "not an ISO 8601 time: " + text);
    options.now = *now;
  };
  const auto setSize = [&](const std::string& text) { options.size = ParsePixelSize(text); };
  app.add_option("--seed", options.seed, "Of the game's generator")->capture_default_str();
  app.add_option_function<std::string>("--now", setNow, "When the run starts")->default_str(ToIso8601(options.now));
  app.add_option("--lang", options.language, "The device's language")->check(CLI::IsMember({"en", "es", "ru"}));
  app.add_option_function<std::string>("--size", setSize, "Of the screen, as WxH")->default_str("540x960");
  app.add_option("--data-dir", options.dataDir, "Keep the save files there, not in memory");
  app.add_flag("--veteran", options.veteran, "Start as a player well into the game");
  app.add_flag("--every-creature", options.everyCreature, "Give that player the whole collection");
  app.add_flag_callback(
      "--log", [] { SetLogSink([](std::string_view line) { std::cerr << line << '\n'; }); }, "Show the game's log");
}

void AddBattlesCommand(CLI::App& app, const PlaytestOptions& options) {
  // Static, as the options and callbacks registered here write to it and read it after the
  // function has returned.
  static BattlesOptions battles;
  const auto setJob = [](const std::string& name) { battles.job = ParseEnum<JobId>(name); };
  const auto setTeam = [](const std::vector<std::string>& names) {
    for (const std::string& name : names) battles.team.push_back(ParseEnum<CardId>(name));
  };
  CLI::App* command = app.add_subcommand("battles", "Play jobs to their end, with the hint's moves");
  command->add_option_function<std::string>("--job", setJob, "Only this job");
  command->add_option("--level", battles.level, "Only this difficulty")->check(CLI::Range(0, 2));
  command->add_option("--seeds", battles.seeds, "How many seeds for each")->check(CLI::PositiveNumber);
  command->add_option_function<std::vector<std::string>>("--team", setTeam, "Cards: left, centre, right, backups")
      ->delimiter(',');
  command->add_flag("--abilities", battles.abilities,
                    "Use abilities, say in each line which were used, and without --team field random teams");
  command->add_flag("--screen", battles.screen, "Play each battle on screen too, and compare");
  command->add_option_function<std::string>(
      "--part", [](const std::string& text) { battles.share = ParseShare(text); },
      "Only part K/N of the battles, so that N runs side by side play them all");
  // Runs when the whole line has been read, so common options count wherever they stand, as in
  // "battles --seeds 3 --now ...".
  command->callback([&] { faults = RunBattles(options, battles, std::cout); });
}

void AddScriptCommand(CLI::App& app, const PlaytestOptions& options) {
  static std::string file;
  CLI::App* command = app.add_subcommand("script", "Play the steps of a file (see tools/playtest/script.h)");
  command->add_option("FILE", file, "The script, or - for standard input")->required();
  command->callback([&] {
    std::ifstream script(file);
    // For "-" the stream above may well fail to open, which does not matter since standard input
    // is read in its place.
    if (file != "-" && !script) throw std::runtime_error("cannot read " + file);
    Driver driver(options);
    RunScript(driver, file == "-" ? std::cin : script, std::cout);
  });
}

void AddTourCommand(CLI::App& app, const PlaytestOptions& options) {
  static std::string folder;
  static std::vector<std::string> only;
  // Separate from the share in BattlesOptions, though both are set by an option named --part.
  static Share share;
  CLI::App* command = app.add_subcommand("tour", "Take a picture of every screen and window");
  command->add_option("--out", folder, "The folder for the pictures")->required();
  command->add_option("--only", only, "Only the stops whose names begin so")->delimiter(',');
  command->add_option_function<std::string>(
      "--part", [](const std::string& text) { share = ParseShare(text); },
      "Only part K/N of the stops, so that N runs side by side into one emptied folder make the tour; the last to "
      "finish checks the whole");
  command->callback([&] { faults = Tour::Whole().Run(options, folder, only, share); });
}

void AddMonkeyCommand(CLI::App& app, const PlaytestOptions& options) {
  // At sixty ticks a second the default is about 28 minutes of game time.
  static std::int64_t ticks = 100'000;
  CLI::App* command = app.add_subcommand("monkey", "Tap, drag and restart at random");
  command->add_option("--ticks", ticks, "How long, in sixtieths of a second")->capture_default_str();
  command->callback([&] {
    Driver driver(options);
    RunMonkey(driver, ticks, std::cout);
  });
}

}  // namespace
}  // namespace fern

// A sanitizer's finding ends in an abort too, so that the way to repeat it is given.
// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizers look for these names.
extern "C" const char* __asan_default_options() { return "abort_on_error=1"; }
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1:print_stacktrace=1"; }
// NOLINTEND(bugprone-reserved-identifier)

int main(int argc, char** argv) {
  using namespace fern;
  // Includes the program's own name, so the line can be run as it stands. It must be complete
  // before the handlers below are installed, as they only read it.
  for (int i = 0; i < argc; ++i) howToRepeat.append(" ").append(argv[i]);
  howToRepeat += '\n';
  // A sanitizer's own handler, where there is one, says more.
  for (const int signal : {SIGSEGV, SIGABRT, SIGFPE}) {
    struct sigaction present {};
    if (sigaction(signal, nullptr, &present) == 0 && present.sa_handler == SIG_DFL) {
      std::signal(signal, SayHowToRepeatAndDie);
    }
  }
  // Comes before the parse, so that a sink set there by --log stays in place.
  SetLogSink({});

  CLI::App app("Drives Fern Hollows with no display, on a virtual clock.");
  // Subcommands take over fallthrough from the app when they are added, so this must precede the
  // Add calls. It lets a common option follow the subcommand's name.
  app.require_subcommand(1)->fallthrough();
  PlaytestOptions options;
  AddCommonOptions(app, options);
  AddBattlesCommand(app, options);
  AddScriptCommand(app, options);
  AddTourCommand(app, options);
  AddMonkeyCommand(app, options);
  try {
    // ParseError is itself a std::exception and so has to be caught first. It also carries --help,
    // for which `exit` returns 0. Exceptions from the callbacks end up in the second handler.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  } catch (const std::exception& error) {
    faults.emplace_back(error.what());
  }

  // Collected after a run that threw as well, so problems noted before the exception are still
  // printed.
  for (std::string& problem : Problems::Take()) faults.push_back(std::move(problem));
  for (const std::string& fault : faults) std::cerr << fault << '\n';
  if (!faults.empty()) std::cerr << howToRepeat;
  return faults.empty() ? 0 : 1;
}
