/*
 * Finds and presses the close button that lies on top of the screen. TopClose walks the overlay
 * canvases and their draw items in reverse order, maps each visible graphic to the button that
 * owns it, and stops at the first usable close button or at a blocking full-screen graphic. Press
 * clicks whatever TopClose returns.
 */
#include "ui/BackKey.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace {
// The names the panels give their close buttons; the upgrade panel's is its whole backdrop.
constexpr std::array<std::string_view, 5> kCloseNames = {"CloseButton", "CloseBtn", "CloseShowBtn", "Close",
                                                         "HideBtn"};

// The match is on the exact object name, so a close button with any other name is not found until
// it is added to kCloseNames.
bool IsClose(const engine::Button& b) {
  for (std::string_view n : kCloseNames)
    if (b.gameObject()->name() == n) return true;
  return false;
}

// Climbs from the graphic towards the canvas, so an icon or label inside a button leads to that
// button. The nearest button wins, and the root itself is not examined.
engine::Button* OwningButton(engine::GameObject* go, engine::Transform* root) {
  for (engine::Transform* t = go->transform(); t && t != root; t = t->parent())
    if (auto* b = t->gameObject()->GetComponent<engine::Button>()) return b;
  return nullptr;
}

// A graphic that takes every pointer on the screen: the backdrop of a modal panel.
bool CoversScreen(const engine::Canvas::DrawItem& item) {
  const std::array<engine::Vector3, 4> c = item.rect->GetWorldCorners();
  const engine::Engine& e = engine::Engine::Get();
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  // Taking the extremes of all four corners makes the result independent of corner order, as with
  // a flipped rectangle.
  for (const engine::Vector3& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  // Half a pixel of slack absorbs rounding: on a 1920-wide screen, a span from 0.5 to 1919.5 still
  // counts as full width.
  return x0 <= 0.5f && y0 <= 0.5f && x1 >= static_cast<float>(e.screenWidth()) - 0.5f &&
         y1 >= static_cast<float>(e.screenHeight()) - 0.5f;
}
}  // namespace

engine::Button* BackKey::TopClose() {
  engine::UISystem* ui = engine::UISystem::TryGet();
  if (!ui) return nullptr;
  const std::vector<engine::Canvas*>& canvases = ui->SortedCanvases();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    engine::Canvas* canvas = *it;
    if (!canvas->isActiveAndEnabled() || canvas->renderMode() != engine::Canvas::RenderMode::ScreenSpaceOverlay)
      continue;
    const auto& items = canvas->drawItems();
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
      engine::Graphic* g = item->graphic;
      // Nearly transparent graphics are skipped before both tests below, so they can neither be
      // pressed nor end the search.
      if (!g || !item->rect || !g->isActiveAndEnabled() || g->EffectiveColor().a <= 0.001f) continue;
      engine::Button* b = OwningButton(g->gameObject(), canvas->transform());
      // This test must precede the blocking test: a close button that is itself a full-screen
      // backdrop would otherwise end the search with null.
      if (b && IsClose(*b) && b->IsActive() && b->IsInteractable()) return b;
      if (g->raycastTarget() && canvas->GroupBlocksRaycasts(item->group) && CoversScreen(*item)) return nullptr;
    }
  }
  return nullptr;
}

bool BackKey::Press() {
  engine::Button* b = TopClose();
  if (!b) return false;
  engine::PointerEventData e;
  b->OnPointerClick(e);
  return true;
}
