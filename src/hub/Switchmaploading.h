#pragma once
// The world-switch loading screen of a game scene: the target world's card and name, rotating
// tips, and the other world's scene loaded in the background with its activation held until
// the bar has filled twice.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/SingleInstance.h"
#include "engine/data/Record.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class AsyncOperation;
}

class Switchmaploading : public SingleInstance<Switchmaploading> {
 public:
  std::shared_ptr<engine::AsyncOperation> asyncOperation;
  engine::Ref<engine::Image> progress;
  engine::Ref<engine::GameObject> loading;
  bool isload = false;
  bool isrefresh = false;
  engine::Ref<engine::Image> worldicon;
  engine::Ref<engine::Text> worldname;
  bool isfinish = false;
  engine::Ref<engine::Text> TipText;
  float timer = 0;
  std::vector<std::string> tipstextdata;
  float mintime = 0;
  bool once = false;

  void SwitchMap(const std::string& sceneName);
  void ChangeImgAndTxt(const std::string& sceneName);

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(Switchmaploading, progress), SW_FIELD(Switchmaploading, loading),
                      SW_FIELD(Switchmaploading, worldicon), SW_FIELD(Switchmaploading, worldname),
                      SW_FIELD(Switchmaploading, TipText)};
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void AdvanceTipTimer();
};
