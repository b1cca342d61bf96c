/*
 * Carries one run of the program from its argument list to an exit status. Options are parsed
 * first, and the script, data directory and log are readied before the engine is built. StartGame
 * then loads configuration and first scene, and the run goes on in a window or, if none is wanted
 * or none opens, headless. Both loops watch one stop flag, which the signal handler sets. The
 * game's own error status, where there is one, takes the place of the computed one.
 */
#include "stillwater/lib/App.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <iostream>

#include "hub/App.h"
#include "config/G.h"
#include "core/Scenes.h"
#include "hub/StartupComponents.h"
#include "core/GM.h"
#include "engine/core/Engine.h"
#include "engine/data/SqlitePrefsStore.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/headless/ScriptInput.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "services/DesktopZorvikSDK.h"
#include "stillwater/lib/AppOptions.h"
#include "stillwater/lib/WindowMode.h"

namespace stillwater {

namespace {
std::atomic<bool> g_stop{false};
extern "C" void OnSignal(int) { g_stop = true; }

// The game starts in its loading scene. False (with `error`) when it can't: without its
// configuration or its first scene there is nothing to run.
bool StartGame(const AppOptions& o, const std::filesystem::path& resources, std::string& error) {
  // Set ahead of the first scene, so that no component of it can log in before the count is in
  // place.
  DesktopZorvikSDK::getInstance().SetFailLogins(o.sdkFailLogins);
  StartupComponents::Register();
  // The status is process-wide: without the reset, FinalStatus could return the error of an
  // earlier run in the same process.
  App::ResetExitStatus();
  G::dc.gd.reset();  // read from this run's resources
  if (!G::dc.Load(1)) {
    error = "the game's configuration could not be loaded from " + resources.string() + " (see the log above)";
    return false;
  }
  std::string why;
  if (!engine::SceneManager::LoadSceneNow(Scenes::LOADING_SCENE, &why)) {
    error = "the loading scene could not be loaded: " + why;
    return false;
  }
  return true;
}

// A game that stopped itself with an error ends the process with its status.
int FinalStatus(int status) { return App::exitStatus() != 0 ? App::exitStatus() : status; }
}  // namespace

int RunApp(const std::vector<std::string>& args, const std::string& exePath) { return RunApp(args, exePath, {}); }

// Returns 2 for arguments or a script that cannot be used, and 1 when the data directory, the
// start of the game or a screenshot fails.
int RunApp(const std::vector<std::string>& args, const std::string& exePath, const AppHooks& hooks) {
  std::string error;
  auto parsed = ParseOptions(args, error);
  if (!parsed) {
    std::cerr << "stillwater: " << error << "\n\n" << Usage();
    return 2;
  }
  AppOptions o = *parsed;
  if (o.help) {
    std::cout << Usage();
    return 0;
  }
  if (o.version) {
    std::cout << "stillwater " << STILLWATER_VERSION << "\n";
    return 0;
  }

  // Read before the data directory is made, so a bad script leaves nothing on disk.
  std::shared_ptr<engine::ScriptInput> script;
  if (!o.script.empty()) {
    script = engine::ScriptInput::Load(o.script, error);
    if (!script) {
      std::cerr << "stillwater: bad script: " << error << "\n";
      return 2;
    }
  }

  namespace fs = std::filesystem;
  engine::EngineConfig cfg;
  cfg.seed = o.seed;
  cfg.dataDir = ResolveDataDir(o);
  cfg.resourceRoot = ResolveResourceRoot(o, exePath);
  cfg.version = STILLWATER_VERSION;
  // With an error code a failure becomes a message and status 1 instead of an exception; a
  // directory that already exists is no error.
  std::error_code ec;
  fs::create_directories(cfg.dataDir, ec);
  if (ec) {
    std::cerr << "stillwater: cannot create the data directory " << cfg.dataDir.string() << ": "
              << ec.message() << "\n";
    return 1;
  }
  // The level is set before the file opens, so it holds from the first line written.
  engine::Log::SetFileLevel(ResolveDebugLog(o) ? engine::LogLevel::Debug : engine::LogLevel::Info);
  GM::developer = o.developer;
  engine::Log::OpenFile(cfg.dataDir);

  if (o.headless && !o.screenshot.empty()) {
    std::cerr << "stillwater: --screenshot needs window mode (drop --headless)\n\n" << Usage();
    return 2;
  }

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  int status = 0;
  {
    engine::Engine engine(cfg);
    // Must be in place before StartGame, whose scene may read preferences.
    engine.SetPrefsStore(engine::SqlitePrefsStore::Open(cfg.dataDir, &engine.clock()));
    // RunWindowed puts its own input source in place of this one and plays the script from there;
    // if no window opens, this one still serves the headless run.
    if (script) engine.SetInputSource(script);
    std::string serr;
    if (!StartGame(o, cfg.resourceRoot, serr)) {
      engine::Log::Error("{}", serr);
      std::cerr << "stillwater: " << serr << "\n";
      engine::Log::Flush();
      engine::Log::CloseFile();
      return 1;
    }
    if (!o.headless) {
      WindowOptions wo;
      wo.screenshot = o.screenshot;
      wo.frames = o.frames;
      wo.afterFrame = hooks.afterFrame;
      wo.script = script;
      std::string werr;
      // True with a message in werr means that the window ran but the picture could not be
      // written; false means that there was no window.
      if (RunWindowed(engine, wo, g_stop, werr)) {
        if (!werr.empty()) {
          std::cerr << "stillwater: " << werr << "\n";
          status = 1;
        }
        // A loop ended by a signal has not asked the engine to quit yet.
        if (!engine.quitRequested()) engine.Quit();
        engine::Report::Clear();
        return FinalStatus(status);
      }
      if (!o.screenshot.empty()) {
        std::cerr << "stillwater: cannot take a screenshot: " << werr << "\n";
        return 1;
      }
      engine::Log::Warn("No window ({}); running headless", werr);
      if (o.speed <= 0 && o.seconds < 0) o.speed = 1;
    }
    engine::HeadlessOptions ho;
    ho.seconds = o.seconds;
    ho.speed = o.speed;
    // With neither option given, seconds is -1 and speed 0, so speed becomes 1; with --seconds 60
    // speed stays 0 and the run goes unpaced.
    if (ho.seconds < 0 && ho.speed <= 0) ho.speed = 1;  // an endless run goes at real time
    engine::HeadlessResult r = engine::RunHeadless(engine, ho, &g_stop, hooks.afterFrame);
    if (!engine.quitRequested()) engine.Quit();
    std::cout << engine::SummaryLine(r) << std::endl;
  }
  engine::Report::Clear();
  engine::Log::Flush();
  engine::Log::CloseFile();
  return FinalStatus(status);
}

}  // namespace stillwater
