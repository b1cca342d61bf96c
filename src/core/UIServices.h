#pragma once
// What the interface asks of the rest of the game: the balances and the reward gate of the game
// hub, the once-a-second clock, the HUD's canvas and badges, the overlay of the scene and the
// application's flags. The hub of the running scene answers; a scene without one (the loading
// scene) gets the answers of an empty wallet. Tests put their own in place.
#include <functional>
#include <optional>
#include <string>

#include "config/ConfigEnums.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Object;
}  // namespace engine

class SceneCanvas;

class UIServices {
 public:
  virtual ~UIServices() = default;

  // The installed services, else the game's own.
  static UIServices& Current();
  // Null puts the game's own back. The caller keeps `services` alive while installed.
  static void Install(UIServices* services);

  // False in the loading scene.
  virtual bool HasHub() const;
  virtual int WorldID() const;
  virtual int GetCurResources(ResourcesType type) const;
  virtual bool UseResources(ResourcesType type, int count, const std::string& channel);
  virtual bool AddResources(ResourcesType type, int count);
  virtual bool UseDiamonds(int amount, const std::string& channel);
  // The reward gate of a placement; runs `reward` when granted.
  virtual void PlayAd(const std::string& placement, const std::function<void()>& reward);
  // Adds a handler to the once-a-second clock; it goes when `owner` is destroyed.
  virtual void AddPerSecond(std::function<void()> handler, const engine::Object* owner);
  // The canvas that holds the HUD (the toast lives there).
  virtual engine::GameObject* HudCanvas() const;
  virtual bool IsADSDouble() const;
  virtual void ShowVipHeadAni(const engine::Vector3& position, float number);
  virtual void ShowX2Ani(const engine::Vector3& position);
  // The HUD's money and diamond bursts.
  virtual void ShowHudMoneyBurst();
  virtual void ShowHudDiamondBurst();
  virtual SceneCanvas* GetSceneCanvas() const;
  // The direction the scene camera looks, when there is one.
  virtual std::optional<engine::Vector3> CameraForward() const;
  virtual void ReloadLevel();
  // The application's flag that keeps the privacy page shut.
  virtual bool InTargetArea() const;
};
