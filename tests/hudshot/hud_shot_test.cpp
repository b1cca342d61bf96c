// A window-mode picture of the HUD on world 1: the game starts from its loading scene on a save
// whose tutorial is finished, earns money and diamonds through the hub, and the drawn frame must
// show the counters, the level line and a half-filled star bar with two lit stars. The picture
// is written to $STILLWATER_SHOT_DIR/hud.png (default ./shots).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "hub/App.h"
#include "config/G.h"
#include "hub/GameManager.h"
#include "core/ResourcesChannel.h"
#include "core/Scenes.h"
#include "hub/StartupComponents.h"
#include "engine/core/Engine.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "render/Png.h"
#include "services/DesktopZorvikSDK.h"
#include "stillwater/lib/WindowMode.h"
#include "goals/StarRewardPanel.h"
#include "hud/PlayUI.h"

namespace {
namespace fs = std::filesystem;

struct Picture {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4]; }
};

struct PixelRect {
  int x0, y0, x1, y1;  // top row first, x1 and y1 exclusive
};

// Where a HUD element is drawn: a screen-space canvas's world units are pixels from the bottom
// left.
PixelRect ScreenRect(const engine::GameObject* go, int height, float from = 0, float to = 1) {
  auto* rect = go->GetComponent<engine::RectTransform>();
  const auto c = rect->GetWorldCorners();
  const float xa = c[0].x + (c[2].x - c[0].x) * from, xb = c[0].x + (c[2].x - c[0].x) * to;
  return {static_cast<int>(xa), height - static_cast<int>(c[1].y), static_cast<int>(xb), height - static_cast<int>(c[0].y)};
}

template <class Pred>
int Count(const Picture& p, PixelRect r, Pred pred) {
  int n = 0;
  for (int y = std::max(0, r.y0); y < std::min(p.h, r.y1); ++y)
    for (int x = std::max(0, r.x0); x < std::min(p.w, r.x1); ++x)
      if (pred(p.At(x, y))) ++n;
  return n;
}

bool Light(const uint8_t* c) { return c[0] > 200 && c[1] > 200 && c[2] > 190; }
bool Dark(const uint8_t* c) { return c[0] < 90 && c[1] < 90 && c[2] < 90; }
bool Gold(const uint8_t* c) { return c[0] > 200 && c[1] > 150 && c[1] < 230 && c[2] < 110; }

std::string TextOf(const engine::Ref<engine::GameObject>& label) { return label->GetComponent<engine::Text>()->text(); }

fs::path ShotDir() {
  const char* dir = std::getenv("STILLWATER_SHOT_DIR");
  return dir && *dir ? fs::path(dir) : fs::current_path() / "shots";
}
}  // namespace

TEST(HudShot, TheHudShowsMoneyDiamondsTheLevelAndTheStarBar) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const fs::path dir = ShotDir();
  fs::create_directories(dir);
  const fs::path shot = dir / "hud.png";
  fs::remove(shot);

  engine::EngineConfig cfg;
  cfg.resourceRoot = STILLWATER_SOURCE_DATA_DIR;
  cfg.dataDir = fs::temp_directory_path() / "stillwater_hud_shot";
  engine::Engine engine(cfg);
  // The save: world 1's tutorial done, two stars earned and half way to the third.
  engine::PlayerPrefs::SetInt("NewbieGuide1", 1);
  engine::PlayerPrefs::SetInt(std::string(G::SCENE_STAR) + "1", 2);
  for (int star : {1, 2}) engine::PlayerPrefs::SetInt(StarRewardPanel::kTakenKey + std::string("1") + std::to_string(star), 1);
  engine::PlayerPrefs::SetInt(std::string(G::SUMOFALLUNITS) + "1", 680);

  // The game's own start: its configuration, then the loading scene, which opens world 1.
  DesktopZorvikSDK::getInstance().SetFailLogins(0);
  StartupComponents::Register();
  App::ResetExitStatus();
  G::dc.gd.reset();
  ASSERT_TRUE(G::dc.Load(1));
  std::string error;
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow(Scenes::LOADING_SCENE, &error)) << error;
  for (int i = 0; i < 3000 && !GameManager::Existing(); ++i) engine.Frame(1.0 / 60.0);
  GameManager* hub = GameManager::Existing();
  ASSERT_TRUE(hub) << "the world scene never opened";
  for (int i = 0; i < 300; ++i) engine.Frame(1.0 / 60.0);  // the start-up bar closes
  PlayUI* hud = hub->playUI.get();
  ASSERT_TRUE(hud);

  const int moneyBefore = hub->GetCurResources(ResourcesType::Money);
  ASSERT_TRUE(hub->AddMoney(123456, ResourcesChannel::Reception, false));
  ASSERT_TRUE(hub->AddDiamonds(250, ResourcesChannel::GM));
  const int money = hub->GetCurResources(ResourcesType::Money);
  const int diamonds = hub->GetCurResources(ResourcesType::Diamond);
  EXPECT_EQ(money, moneyBefore + 123456);

  // The floating gains have faded when the picture is taken.
  stillwater::WindowOptions wo;
  wo.screenshot = shot.string();
  wo.frames = 200;
  std::atomic<bool> stop{false};
  std::string werr;
  if (!stillwater::RunWindowed(engine, wo, stop, werr)) GTEST_SKIP() << "no GL display: " << werr;
  ASSERT_TRUE(werr.empty()) << werr;

  EXPECT_EQ(TextOf(hud->moneyText), G::FormatNum(money));
  EXPECT_EQ(TextOf(hud->diamondsText), G::FormatNum(diamonds));
  EXPECT_EQ(TextOf(hud->levelText), "Level " + std::to_string(hub->curLevel));
  EXPECT_NEAR(hud->Star_progress->fillAmount(), (680.0f - 494.0f) / (865.0f - 494.0f), 1e-3f);
  for (engine::GameObject* go : {PlayUI::GroupOf(hud->moneyText), PlayUI::GroupOf(hud->diamondsText),
                                 hud->starProgressButton.get()})
    EXPECT_TRUE(go->activeInHierarchy()) << go->name();

  Picture p;
  ASSERT_TRUE(render::ReadPng(shot.string(), p.w, p.h, p.rgba, error)) << error;
  // The counters and the level are light letters on dark panels.
  for (const auto* label : {hud->moneyText.get(), hud->diamondsText.get(), hud->levelText.get()}) {
    const PixelRect r = ScreenRect(label, p.h);
    const int area = (r.x1 - r.x0) * (r.y1 - r.y0);
    ASSERT_GT(area, 100) << label->name();
    const int ink = Count(p, r, Light), dark = Count(p, r, Dark);
    EXPECT_GT(ink, area / 50) << label->name() << " shows no text";
    EXPECT_GT(dark, area / 4) << label->name() << " has no panel behind it";
  }
  // The bar is gold up to half way and empty beyond; the first two stars are lit, the last not.
  engine::GameObject* fill = hud->Star_progress->gameObject();
  const PixelRect filled = ScreenRect(fill, p.h, 0.05f, 0.4f), empty = ScreenRect(fill, p.h, 0.62f, 0.95f);
  const auto share = [&](PixelRect r) {
    return static_cast<float>(Count(p, r, Gold)) / static_cast<float>((r.x1 - r.x0) * (r.y1 - r.y0));
  };
  EXPECT_GT(share(filled), 0.3f);
  EXPECT_LT(share(empty), 0.02f);
  ASSERT_EQ(hud->stars.size(), 5u);
  EXPECT_GT(Count(p, ScreenRect(hud->stars[0]->gameObject(), p.h), Gold), 20);
  EXPECT_GT(Count(p, ScreenRect(hud->stars[1]->gameObject(), p.h), Gold), 20);
  EXPECT_EQ(Count(p, ScreenRect(hud->stars[4]->gameObject(), p.h), Gold), 0);
}
