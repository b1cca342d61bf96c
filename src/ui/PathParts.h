#pragma once
// Small lookups for panels that bind their parts by child path: find a part under a root and
// show it, write its text, sprite, colour or fill, or rewire its button. A missing part is
// skipped, so a layout that lacks an optional part still opens.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parts {

inline engine::Transform* At(engine::Transform* root, std::string_view path) {
  if (!root) return nullptr;
  return path.empty() ? root : root->Find(path);
}
template <class T>
T* Get(engine::Transform* root, std::string_view path) {
  engine::Transform* t = At(root, path);
  return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
inline engine::RectTransform* Rect(engine::Transform* t) { return dynamic_cast<engine::RectTransform*>(t); }
inline engine::RectTransform* Rect(engine::Transform* root, std::string_view path) { return Rect(At(root, path)); }

inline void Show(engine::Transform* t, bool on) {
  if (t) t->gameObject()->SetActive(on);
}
inline void Show(engine::Transform* root, std::string_view path, bool on) { Show(At(root, path), on); }
inline bool Shown(engine::Transform* root, std::string_view path) {
  engine::Transform* t = At(root, path);
  return t && t->gameObject()->activeSelf();
}

inline void SetText(engine::Text* text, std::string_view value) {
  if (text) text->SetText(value);
}
inline void SetText(engine::Transform* root, std::string_view path, std::string_view value) {
  SetText(Get<engine::Text>(root, path), value);
}
// The text of a part's first child (labels kept under their badge).
inline void SetFirstChildText(engine::Transform* root, std::string_view path, std::string_view value) {
  engine::Transform* t = At(root, path);
  SetText(t ? Get<engine::Text>(t->GetChild(0), "") : nullptr, value);
}
inline std::string TextOf(engine::Transform* root, std::string_view path) {
  engine::Text* t = Get<engine::Text>(root, path);
  return t ? t->text() : std::string();
}
inline void SetTextColor(engine::Transform* root, std::string_view path, const engine::Color& c) {
  if (engine::Text* t = Get<engine::Text>(root, path)) t->SetColor(c);
}

inline void SetSprite(engine::Transform* root, std::string_view path, std::string_view sprite) {
  if (engine::Image* i = Get<engine::Image>(root, path); i && !sprite.empty()) i->SetSprite(sprite);
}
inline void SetTint(engine::Transform* root, std::string_view path, const engine::Color& c) {
  if (engine::Image* i = Get<engine::Image>(root, path)) i->SetColor(c);
}
inline void SetFill(engine::Transform* root, std::string_view path, float amount) {
  if (engine::Image* i = Get<engine::Image>(root, path)) i->SetFillAmount(amount);
}

// Replaces every press handler of the part's button with `action`.
inline void OnPress(engine::Transform* root, std::string_view path, std::function<void()> action) {
  engine::Button* b = Get<engine::Button>(root, path);
  if (!b) return;
  b->onClick.RemoveAllListeners();
  if (action) b->onClick.AddListener(std::move(action));
}

inline void SetHeight(engine::RectTransform* r, float height) {
  if (r) r->SetSizeDelta({r->sizeDelta().x, height});
}

}  // namespace parts
