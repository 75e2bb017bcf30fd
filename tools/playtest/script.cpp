/*
 * Reads a playtest script line by line and turns each line into one call on the driver. A line is
 * split at white space into words; the first word and the number of words after it choose the
 * step. What goes wrong in a step comes up as an exception, to which the loop adds the line, and
 * which ends the script. The print step writes the state of the game as JSON, for another program
 * to read.
 */
#include "playtest/script.h"

#include <fmt/core.h>

#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "battle/creature.h"
#include "meta/den.h"
#include "meta/inventory.h"
#include "meta/jobs_log.h"
#include "meta/player.h"
#include "meta/settings.h"

namespace fern {
namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

Json Records() {
  using namespace GameControl;
  Json records = {{"player",
                   {{"coins", player->GetCoins()},
                    {"gems", player->GetGems()},
                    {"energy", player->energy},
                    {"xp", player->xp},
                    {"matches", player->matchesAny}}},
                  {"settings", {{"langIdx", settings->langIdx}, {"sound", settings->sound}}}};
  for (const CreaturePtr& creature : den->creatures) {
    // The key "creatures" comes into being with the first entry, so it is absent for an empty den.
    // The same goes for the team, items, missions and jobs below.
    records["creatures"][NameOf(creature->cardId)] = {
        {"copies", creature->times}, {"stars", creature->category}, {"xp", creature->xp}};
  }
  for (const CardId card : den->teams[RegionId::forest]) records["team"].push_back(NameOf(card));
  for (const InventoryMaterial& stack : inventory->items) records["items"][NameOf(stack.itemId)] = stack.weight;
  for (const MissionId mission : jobsLog->activeMissions) records["missions"].push_back(NameOf(mission));
  for (const auto& job : jobsLog->activeJobs) records["jobs"][NameOf(job->jobId)] = job->maxUnlockedLevel;
  return records;
}

void Print(Driver& driver, std::ostream& out) {
  const Json state = {{"screen", NameOf(mcm->ActiveId())},   {"modal", NameOf(mcm->ModalId())},
                      {"quit", driver.device.quitRequested}, {"signedIn", GameControl::Online().IsSignedIn()},
                      {"texts", driver.VisibleTexts()},      {"records", Records()}};
  // Without an indent, dump puts the whole state on one line, so each print step gives one line of
  // output. Text that is not valid UTF-8 makes it throw, and the step fails.
  out << state.dump() << '\n';
}

void ExpectScreen(const Driver& driver, const std::string& name) {
  if (driver.IsShowing(ParseEnum<ScreenId>(name))) return;
  throw std::runtime_error(
      fmt::format("the screen is {} and the window {}", NameOf(mcm->ActiveId()), NameOf(mcm->ModalId())));
}

double Number(const std::string& word) {
  std::istringstream in(word);
  double number = 0;
  // Reading must succeed and also use up the word: "12.5" passes, while "12px" stops at the p and
  // is refused.
  if (!(in >> number) || !in.eof()) throw std::runtime_error("'" + word + "' is no number");
  return number;
}

void Step(Driver& driver, const Words& words, std::ostream& out) {
  // The count tells steps of the same name apart: "tap btn_ok" taps a node, "tap 768 1024" a
  // point. A name with a space in it would be taken for two coordinates and fail as no number. A
  // known step with a wrong count ends at "no such step".
  const auto is = [&](std::string_view step, std::size_t arguments) {
    return words[0] == step && words.size() == arguments + 1;
  };
  const auto point = [&](int at) { return Vec2{Number(words[at]), Number(words[at + 1])}; };
  if (is("tap", 1)) return driver.Tap(words[1]);
  if (is("tap", 2)) return driver.Tap(point(1));
  if (is("hold", 3)) return driver.Hold(point(1), Number(words[3]));
  if (is("swipe", 4)) return driver.Swipe(point(1), point(3));
  if (is("back", 0)) return driver.Back();
  if (is("wait", 1)) return driver.Wait(Number(words[1]));
  // Minutes may have a fraction, rounded to whole seconds: 1.5 becomes 90.
  if (is("clock", 1)) return driver.JumpClock(Seconds{std::llround(Number(words[1]) * 60)});
  if (is("finish-battle", 0)) return driver.FinishBattle();
  if (is("restart", 0)) return driver.Restart();
  if (is("shot", 1)) return driver.SaveShot(words[1]);
  if (is("expect-screen", 1)) return ExpectScreen(driver, words[1]);
  if (is("print", 0)) return Print(driver, out);
  throw std::runtime_error("no such step");
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& out) {
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    // Blank lines and comments count too, so that the number in an error is that of the line in
    // the script.
    ++number;
    std::istringstream in(line);
    const Words words(std::istream_iterator<std::string>(in), {});
    if (words.empty() || words[0].starts_with('#')) continue;
    try {
      Step(driver, words, out);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("line {} ({}): {}", number, line, error.what()));
    }
  }
}

}  // namespace fern
