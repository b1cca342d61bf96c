#pragma once
#include <string>
#include <tuple>

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIFields.h"

namespace engine {

// Settings for a whole branch of the UI: alpha multiplies into every graphic below; with
// blocksRaycasts off the branch lets pointers through to what lies beneath; with interactable
// off its buttons and toggles ignore presses (they still catch the pointer). A group that
// ignores parent groups starts a fresh chain.
class CanvasGroup : public UIBehaviour {
 public:
  std::string typeName() const override { return "CanvasGroup"; }

  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool i) { interactable_ = i; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool b) { blocksRaycasts_ = b; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool i);

  void OnAfterRead();
  static constexpr auto Fields() {
    return std::tuple{SW_UI_FIELD(CanvasGroup, "alpha", alpha_),
                      SW_UI_FIELD(CanvasGroup, "interactable", interactable_),
                      SW_UI_FIELD(CanvasGroup, "blocksRaycasts", blocksRaycasts_),
                      SW_UI_FIELD(CanvasGroup, "ignoreParentGroups", ignoreParentGroups_)};
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
