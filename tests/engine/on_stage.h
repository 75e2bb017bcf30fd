#pragma once

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "core/file_store.h"
#include "engine/input.h"
#include "engine/problems.h"
#include "engine/scene.h"

namespace fern {

// A component whose hooks a test fills in.
struct Puppet : Component {
  std::function<void()> onTick = [] {};
  std::string hooks;

  void OnCreate() override { hooks += "create "; }
  void OnShow() override { hooks += "show "; }
  void OnHide() override { hooks += "hide "; }
  void OnFirstTick() override { hooks += "first "; }
  void OnTick() override { onTick(); }
  void OnDestroy() override { hooks += "destroy "; }

  Sequence Count(int* counter, double seconds) {
    for (;;) {
      ++*counter;
      hooks += '.';
      co_await Wait(seconds);
    }
  }
};

// An empty 9:16 stage of 288 x 512 pixels, a quarter of the canvas's scale, with its resources in a scratch folder.
class OnStage : public testing::Test {
 protected:
  OnStage() {
    FERN_REGISTER_COMPONENT(Puppet);
    Problems::Take();
    Open(288, 512);
  }
  ~OnStage() override { std::filesystem::remove_all(folder); }

  void Open(int width, int height, std::string cyrillicFontFile = "", float cyrillicWordSpace = 0) {
    stage.emplace(StageSetup{
        .layoutFolder = folder,
        .pictureFolder = folder,
        .fontFile = FERN_FONT_FILE,
        .pixelWidth = width,
        .pixelHeight = height,
        .layers = {.layers = {"background", "Default", "items"}, .sheets = {"modal"}},
        .texts = {.lookUp = [this](std::string_view key) { return (language ? "ключ " : "key ") + std::string(key); },
                  .language = [this] { return language; }},
        .cyrillicFontFile = std::move(cyrillicFontFile),
        .cyrillicWordSpace = cyrillicWordSpace});
  }

  void Write(const std::string& name, std::string_view bytes) { ASSERT_TRUE(DiskFileStore(folder).Write(name, bytes)); }

  // Shows a layout at the middle of the screen.
  Node* Show(std::string_view xml) {
    const std::string name = "layout" + std::to_string(++layouts_);
    Write(name + ".xml", xml);
    return stage->root().Spawn(name, CANVAS_CENTRE);
  }
  Puppet* AddPuppet() { return stage->root().Add()->Attach<Puppet>(); }

  void Tick(int ticks = 1) {
    while (ticks-- > 0) stage->Tick();
  }
  // As fast as can be: every event arrives before the first tick. Points count from the middle of the screen.
  void Touch(Vec2 from, Vec2 to) {
    stage->input().Press(CANVAS_CENTRE + from);
    stage->input().Release(CANVAS_CENTRE + to);
    Tick(3);
  }
  void Tap(Vec2 at = {}) { Touch(at, at); }

  const std::string folder = testing::TempDir() + "fern_stage_" + std::to_string(getpid());
  int language = 0;
  std::optional<Stage> stage;

 private:
  int layouts_ = 0;
};

}  // namespace fern
