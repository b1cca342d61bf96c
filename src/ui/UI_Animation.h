#pragma once
// An authored animation of one property of its own element (position, rotation, scale, the
// image's colour or the group's opacity) along a curve, played each time the element is enabled.
// The play runs on unscaled time, so it goes on while the game is paused; only its delay waits
// on game time. Scenes and layouts create it; authored controls call its operations.
#include <functional>
#include <tuple>
#include <vector>

#include "core/MathUtilLite.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/motion/AnimationCurve.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

class UI_Animation : public engine::Behaviour {
 public:
  // The numbers authored layouts store for a curve's wrap; any other value plays once.
  enum class WrapMode { Once = 1, Loop = 2, PingPong = 4 };
  // Declared in this order; 0 to 4 are the vector kinds.
  enum class AnimationType {
    LocalPosition = 0,
    LocalEulerAngles = 1,
    LocalScale = 2,
    ImgColor = 5,
    GroupAlpha = 6,
    Position = 3,     // world position
    EulerAngles = 4,  // world rotation
  };
  // Absolute vectors, or offsets from the element's values at enabling.
  enum class ValueType { StartEnd = 0, Offset = 1 };

  WrapMode animationMode = WrapMode::Once;
  AnimationType animationType = AnimationType::LocalPosition;
  ValueType valueType = ValueType::StartEnd;
  engine::Vector3 startVector3{0, 0, 0};
  engine::Vector3 targetVector3{0, 0, 0};
  engine::Color startColor = engine::Color::White();
  engine::Color targetColor = engine::Color::White();
  float startAlpha = 0;
  float targetAlpha = 1;
  bool autoPlay = true;
  bool selfSetTime = false;  // the play lasts `duration` whatever the curve's length
  float duration = 1;        // seconds
  float delay = 0;           // seconds of game time before the play
  // Authoring: a curve built from an ease equation.
  bool useEase = false;
  int keyCount = 100;
  EaseType ease = EaseType::easeInQuad;
  engine::AnimationCurve animationCurveShow;  // 0 = start value, 1 = target

  // Captured at enabling.
  engine::Vector3 m_vLocalPostion{0, 0, 0};
  engine::Vector3 m_vLocalEulerAngles{0, 0, 0};
  engine::Vector3 m_vLocalScale{1, 1, 1};
  engine::Vector3 m_vPosition{0, 0, 0};
  engine::Vector3 m_vEulerAngles{0, 0, 0};
  engine::Vector3 m_vStartValue{0, 0, 0};
  engine::Vector3 m_vTargetValue{0, 0, 0};
  // Ends every looping play of this instance at its next step; cleared by the next enabling.
  bool stopPlay = false;
  engine::Ref<engine::Image> m_tempImg;
  engine::Ref<engine::CanvasGroup> m_canvasGroup;
  // Run in order when a vector play ends normally.
  std::vector<std::function<void()>> callBack;
  int lastEaseIndex = -99;
  int lastKeyCount = -99;

  void InitValue();
  // Starts one more play; plays already running go on beside it.
  void ShowCurveAnimation();
  void StopUIAnimation();
  // Re-targets a vector kind and prepares its start; plays nothing.
  void ResetVector3UIAniamtion(WrapMode mode, AnimationType type, const engine::Vector3& startValue,
                               const engine::Vector3& targetValue, std::function<void()> onEnd);
  void SetCallBack(std::function<void()> action);
  // Swaps both ends for good and plays from the former target back to the former start.
  void FlipShowAniamtion();
  void UpdateEaseCurve();
  void NotUseEaseCurve();

  bool IsVectorKind() const { return static_cast<int>(animationType) <= 4; }
  // The vector a curve value stands for between the effective ends.
  engine::Vector3 VectorAt(float b) const;

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(UI_Animation, animationMode),   SW_FIELD(UI_Animation, animationType),
                      SW_FIELD(UI_Animation, valueType),       SW_FIELD(UI_Animation, startVector3),
                      SW_FIELD(UI_Animation, targetVector3),   SW_FIELD(UI_Animation, startColor),
                      SW_FIELD(UI_Animation, targetColor),     SW_FIELD(UI_Animation, startAlpha),
                      SW_FIELD(UI_Animation, targetAlpha),     SW_FIELD(UI_Animation, autoPlay),
                      SW_FIELD(UI_Animation, selfSetTime),     SW_FIELD(UI_Animation, duration),
                      SW_FIELD(UI_Animation, delay),           SW_FIELD(UI_Animation, useEase),
                      SW_FIELD(UI_Animation, keyCount),        SW_FIELD(UI_Animation, ease),
                      SW_FIELD(UI_Animation, animationCurveShow)};
  }
  static constexpr auto Calls() {
    return std::tuple{SW_CALL(UI_Animation, ShowCurveAnimation), SW_CALL(UI_Animation, StopUIAnimation),
                      SW_CALL(UI_Animation, FlipShowAniamtion)};
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class Channel { Vector, Colour, Alpha };
  engine::Routine Play(Channel channel);
  // The effective ends from the authored vectors and, for offsets, the captured values.
  void ComputeEnds();
  engine::Vector3 Captured() const;
  void WriteVector(const engine::Vector3& v);
  void ApplyValue(Channel channel, float b);
};
