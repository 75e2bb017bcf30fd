/*
 * Builds one run of the game and ties its parts together. The constructor checks the resources,
 * registers the screens, points the GameControl globals at this object's own services, loads the
 * progress and then spawns the canvases. Tick moves the services and the stage on by one step, and
 * the destructor takes the globals back. As those globals are shared by the whole program, two
 * runs cannot live side by side.
 */
#include "app/application.h"

#include "app/service_views.h"
#include "screens/battle/register_screens.h"
#include "screens/battle/register_windows.h"
#include "screens/collection/register_screens.h"
#include "screens/world/register_screens.h"
#include "shell/register_shell.h"
#include "shell/services/cloud_save_system.h"
#include "shell/shell.h"

namespace fern {

const std::string RESOURCES_FOLDER = FERN_RESOURCES_DIR;
const std::string BAKED_FOLDER = FERN_BAKED_DIR;

namespace {

// The Cyrillic font's own space is a fifth of its size, which the thickened strokes narrow further: "фишку к
// соседней" read as one word. This one is as wide, beside its letters, as the Latin font's space beside its own.
constexpr float CYRILLIC_WORD_SPACE = 0.27f;

// The texts are handed over as functions, not values, because the stage is built before
// LanguagesManager::Init has run. The Cyrillic test is likewise asked anew, so it follows a change
// of language.
StageSetup StageFor(PixelSize size) {
  return {
      .layoutFolder = RESOURCES_FOLDER,
      .pictureFolder = BAKED_FOLDER,
      .fontFile = FERN_FONT_FILE,
      .pixelWidth = size.width,
      .pixelHeight = size.height,
      .layers = {.layers = {"background", "Default", "behindTop", "top", "items", "backpack", "moving", "detail",
                            "hud"},
                 .sheets = {"modal", "overlay"}},
      .texts = {.lookUp = GetString,
                .language = LanguagesManager::GetSelectedLanguage,
                .cyrillic = [] { return LanguagesManager::GetSelectedLanguage() == LanguagesManager::RUSSIAN; }},
      .cyrillicFontFile = FERN_CYRILLIC_FONT_FILE,
      .cyrillicWordSpace = CYRILLIC_WORD_SPACE,
  };
}

// Throws when the texts cannot be read, with the full path in the message.
std::string ReadLanguageFile() {
  const DiskFileStore resources(RESOURCES_FOLDER);
  std::optional<std::string> xml = resources.Read("xml/texts.xml");
  if (!xml) throw std::runtime_error("cannot read " + resources.PathOf("xml/texts.xml"));
  return std::move(*xml);
}

void RegisterEverything() {
  RegisterShell();
  RegisterBattleScreens();
  RegisterBattleWindows();
  RegisterCollectionScreens();
  RegisterWorldScreens();
}

}  // namespace

// The pictures and the texts are checked before the first GameControl pointer is set. A
// constructor that throws runs no destructor, so a pointer set earlier would be left behind.
Application::Application(const Host& host)
    : services_(host.device, host.files, host.cache, host.clock), stage_(StageFor(host.size)) {
  if (!FindPicture("ui/window")) throw std::runtime_error("the pictures are missing from " + BAKED_FOLDER);
  RegisterEverything();
  LanguagesManager::Init(ReadLanguageFile(), host.device.Language());
  GameControl::services = &services_.all;
  ConnectServiceViews(services_);
  GameControl::myUpdateManager = &updates_;
  GameControl::myAdsManager = &ads_;
  ads_.Init();

  // Needs LanguagesManager::Init to have run, since the language passed on is the one that the
  // manager reports.
  GameControl::Start({.clock = &host.clock,
                      .zone = &host.zone,
                      .files = &host.files,
                      .seed = host.seed,
                      .deviceLanguage = LanguagesManager::GetLanguage(),
                      .online = &online_});
  GameControl::LoadGame();

  Node* scene = stage_.root().Spawn("shell/canvases");
  GameControl::cnv_modal = scene->Need("cnv_modal");
  GameControl::mcm = scene->Need<MainCanvasManager>("cnv_main");
  GameControl::mcm->audio = &host.audio;
  // One tick before the constructor returns, so the stage has already moved once when it is first
  // drawn.
  Tick();
}

// The music is stopped first, while mcm still leads to the audio. The members are destroyed after
// this body, so the globals are cleared before the objects they point to are gone.
Application::~Application() {
  GameControl::mcm->audio->StopMusic();
  GameControl::mcm = nullptr;
  GameControl::cnv_modal = nullptr;
  GameControl::top_bar = nullptr;
  GameControl::gpCSS = nullptr;
  GameControl::myAdsManager = nullptr;
  GameControl::myUpdateManager = nullptr;
  GameControl::services = nullptr;
}

// The loop that calls Tick has ended by now, so the courier is moved on once more by hand after
// the save is requested. A player who is not signed in has nothing to upload.
void Application::Leave() {
  if (!online_.IsSignedIn()) return;
  online_.SaveToCloud();
  services_.courier.Advance(TICK_SECONDS);
}

void Application::Tick() {
  services_.courier.Advance(TICK_SECONDS);
  stage_.Tick();
}

}  // namespace fern
