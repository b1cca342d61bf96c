#pragma once
// The start-up loading screen: a random tip, the bar filling to 90 % over the configured
// minimum time, the wait for the publisher SDK's login (or its fourth answer), then the saved
// world's scene. It survives into the game scene, where the hub's CloseLoading completes the
// bar with the game frozen and removes the screen.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/SingletonMono.h"
#include "engine/core/Routine.h"
#include "engine/data/Record.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class AsyncOperation;
}

class Prepareloading : public SingletonMono<Prepareloading> {
 public:
  std::shared_ptr<engine::AsyncOperation> asyncOperation;  // not used by this screen
  engine::Ref<engine::Image> progress;
  engine::Ref<engine::GameObject> progressbg;
  engine::Ref<engine::Text> TipText;
  // The gate: true from the screen's start until the SDK login succeeded or its fourth attempt
  // was answered.
  bool isload = false;
  bool isrefresh = false;
  bool once = false;
  std::vector<std::string> tipstextdata;
  float timer = 0;
  float mintime = 0;
  bool isfinish = false;

  static constexpr float kCloseSeconds = 3.0f;
  // The configured minimum time on the loading screen, bounded: a table can't hold the game there.
  static constexpr float kMaxMinLoadSeconds = 10.0f;
  static float MinLoadSeconds(float configured);

  void CloseLoading();

  // Tweens a bar's fill amount (scaled time, default easing).
  static engine::TweenPtr FillBar(engine::Image* image, float to, float duration);
  // Shows a tip drawn from the configured list (both loading screens); an empty list shows none.
  static void ChooseTip(std::vector<std::string>& tips, engine::Text* text);

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(Prepareloading, progress), SW_FIELD(Prepareloading, progressbg),
                      SW_FIELD(Prepareloading, TipText)};
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine LoadScene();
};
