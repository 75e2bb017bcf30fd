#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "core/log.h"
#include "engine/problems.h"
#include "playtest/driver.h"

namespace fern {

// The whole game, driven as a player would. A test fails if anything that it showed was missing or did not fit.
class OnScreen : public testing::Test {
 protected:
  OnScreen() {
    SetLogSink([this](std::string_view line) { log.emplace_back(line); });
    Problems::Take();
  }
  ~OnScreen() override {
    EXPECT_THAT(Problems::Take(), testing::IsEmpty());
    SetLogSink({});
  }

  // A fresh install, just launched.
  Driver& Launch(PlaytestOptions options = {}) { return driver_.emplace(std::move(options)); }
  // A player well into the game, on the home screen with its title gone.
  Driver& LaunchVeteran(PlaytestOptions options = {}) {
    options.veteran = true;
    Launch(std::move(options)).PassTitle();
    return *driver_;
  }

  std::vector<std::string> log;

 private:
  std::optional<Driver> driver_;
};

}  // namespace fern
