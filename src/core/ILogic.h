#pragma once
#include <memory>

// A leaf of the update tree: called in the physics step, the frame and the late frame.
class ILogic {
 public:
  virtual ~ILogic() { *alive_ = false; }
  virtual void OnFixedUpdate() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnLateUpdate() = 0;

  // Reads false once the object is gone, so that a node never calls a leaf that was
  // destroyed without detaching itself.
  const std::shared_ptr<bool>& logicLife() const { return alive_; }

 protected:
  ILogic() = default;
  ILogic(const ILogic&) {}
  ILogic& operator=(const ILogic&) { return *this; }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
