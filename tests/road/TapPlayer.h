#pragma once
// A player who only taps: it looks at the live scene (what is open, the buttons' texts, states
// and rectangles, the facilities' places through the camera) and acts by screen points alone,
// pushed as touches into the engine's input queue, the one the headless script feeds. It calls
// no model, manager or panel. Where a target it needs cannot be pressed (off the screen, clipped,
// hidden, covered, or a tap that changes nothing) it stops and says which and why.
//
// The pieces stand alone too: ReachUi / ReachWorld judge one target, TapInput taps, holds and
// drags.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/BuildingTag.h"
#include "facilities/arrivals/DirectorPost.h"
#include "facilities/arrivals/Prop.h"
#include "facilities/arrivals/Vault.h"
#include "facilities/final_rest/Crematorium.h"
#include "goals/BatchTaskItem.h"
#include "goals/HandGuide.h"
#include "goals/NewbieGuide.h"
#include "goals/RepairPanel.h"
#include "goals/StarRewardPanel.h"
#include "goals/TaskItem.h"
#include "goals/TasksPanel.h"
#include "goals/WorldMapPanel.h"
#include "goals/WorldSelecteItem.h"
#include "hub/GameManager.h"
#include "hub/GameSceneManager.h"
#include "hud/PlayUI.h"
#include "managers/ChestPanel.h"
#include "managers/DirectorPanel.h"
#include "offers/AdsCtrl.h"
#include "offers/AdsPickupUI.h"
#include "offers/AdsSceneInteraction.h"
#include "offers/DailyLogin.h"
#include "offers/ItemsBase.h"
#include "offers/OfflinePanel.h"
#include "offers/adsplane.h"
#include "road/GreedyPlayer.h"
#include "road/RoadRun.h"
#include "upgrades/UpgradeCards.h"
#include "upgrades/UpgradePanel.h"

namespace tapplay {

using engine::Vector2;
using engine::Vector3;

// "Canvas/PlayUI/Bottom/NewGuest": the object's name and its parents' up to the scene root.
inline std::string PathOf(const engine::GameObject* go) {
  if (!go) return "(none)";
  std::string out = go->name();
  for (engine::Transform* t = go->transform()->parent(); t; t = t->parent()) out = t->gameObject()->name() + "/" + out;
  return out;
}

struct ScreenRect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  Vector2 Centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
  bool Contains(Vector2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
  bool Inside(const ScreenRect& o) const { return x0 >= o.x0 - 0.5f && x1 <= o.x1 + 0.5f && y0 >= o.y0 - 0.5f && y1 <= o.y1 + 0.5f; }
};

// A UI element's rectangle on the screen, in pixels from the bottom left. An overlay canvas's
// world units are pixels already (its root carries the scaler's factor); a world-space canvas's
// corners go through the camera.
inline std::optional<ScreenRect> RectOnScreen(engine::GameObject* go) {
  auto* rect = go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
  if (!rect) return std::nullopt;
  auto c = rect->GetWorldCorners();
  engine::Canvas* canvas = go->GetComponentInParent<engine::Canvas>(true);
  if (canvas && canvas->rootCanvas()) canvas = canvas->rootCanvas();
  if (canvas && canvas->renderMode() == engine::Canvas::RenderMode::WorldSpace) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return std::nullopt;
    for (auto& p : c) p = cam->WorldToScreenPoint(p);
  }
  ScreenRect r{c[0].x, c[0].y, c[0].x, c[0].y};
  for (const auto& p : c) {
    r.x0 = std::min(r.x0, p.x), r.y0 = std::min(r.y0, p.y);
    r.x1 = std::max(r.x1, p.x), r.y1 = std::max(r.y1, p.y);
  }
  return r;
}

// Why a target cannot be pressed.
enum class Why { None, Inactive, NotInteractable, OffScreen, Clipped, Covered, NoEffect, Missing };
inline const char* WhyText(Why w) {
  switch (w) {
    case Why::None: return "reachable";
    case Why::Inactive: return "inactive";
    case Why::NotInteractable: return "not interactable";
    case Why::OffScreen: return "off the screen";
    case Why::Clipped: return "clipped by a mask or scroll view";
    case Why::Covered: return "covered by another raycast target";
    case Why::NoEffect: return "a tap on it changes nothing";
    case Why::Missing: return "not in the scene";
  }
  return "?";
}

struct Reach {
  Why why = Why::None;
  Vector2 at{0, 0};    // where to tap
  std::string detail;  // what covers it, or where it lies
  bool ok() const { return why == Why::None; }
};

inline bool SameOrUnder(const engine::GameObject* hit, const engine::GameObject* target) {
  for (const engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
    if (t->gameObject() == target) return true;
  return false;
}

inline bool OnScreen(Vector2 p, const engine::Engine& e) {
  return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(e.screenWidth()) && p.y < static_cast<float>(e.screenHeight());
}

// Whether a tap at the middle of a UI target reaches it: shown, usable when it is a button, its
// middle on the screen, and the topmost raycast target there is the target or inside it.
inline Reach ReachUi(engine::GameObject* target, const engine::Engine& e) {
  Reach r;
  if (!target) return {Why::Missing, {0, 0}, ""};
  if (!target->activeInHierarchy()) return {Why::Inactive, {0, 0}, ""};
  if (auto* b = target->GetComponent<engine::Selectable>(); b && (!b->enabled() || !b->IsInteractable()))
    return {Why::NotInteractable, {0, 0}, ""};
  const auto rect = RectOnScreen(target);
  if (!rect) return {Why::Missing, {0, 0}, "no rectangle"};
  r.at = rect->Centre();
  char where[96];
  std::snprintf(where, sizeof where, "middle at %.0f,%.0f", r.at.x, r.at.y);
  r.detail = where;
  if (!OnScreen(r.at, e)) return {Why::OffScreen, r.at, where};
  engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return {Why::Missing, r.at, "no event system"};
  const engine::RaycastResult hit = events->Raycast(r.at);
  if (!hit.isValid()) {
    // Nothing catches the pointer at its middle: a mask or a scroll view's viewport cuts it off
    // (or it catches no raycast at all).
    r.why = Why::Clipped;
    return r;
  }
  if (!SameOrUnder(hit.gameObject.get(), target)) {
    r.why = Why::Covered;
    r.detail += std::string(", under ") + PathOf(hit.gameObject.get());
  }
  return r;
}
inline Reach ReachUi(engine::Component* c, const engine::Engine& e) { return ReachUi(c ? c->gameObject() : nullptr, e); }

// The scene's tap rays, as the hub casts them: people and offers, props, buildings.
inline constexpr int kPeopleMask = (1 << 9) | (1 << 11) | (1 << 12);
inline constexpr int kPropMask = 1 << 13;
inline constexpr int kBuildingMask = 1 << GameSceneManager::kBuildingLayer;

// Whether a tap on a scene object reaches it: on the screen, no UI over the point, and the
// hub's ray through the point hits `accepts` first. Tries the middle of the object's bounds,
// then points around it.
inline Reach ReachWorld(engine::Collider* target, int mask, const engine::Engine& e,
                        const std::function<bool(engine::GameObject*)>& accepts) {
  if (!target) return {Why::Missing, {0, 0}, ""};
  if (!target->gameObject()->activeInHierarchy() || !target->enabled()) return {Why::Inactive, {0, 0}, ""};
  engine::Camera* cam = engine::Camera::main();
  engine::EventSystem* events = engine::EventSystem::current();
  if (!cam || !events) return {Why::Missing, {0, 0}, "no camera"};
  const engine::Aabb box = target->bounds();
  const Vector3 mid = (box.min + box.max) * 0.5f;
  // Points over the object, its middle first, then a grid across its top half; the one
  // nearest the screen's middle that a tap reaches wins.
  std::vector<Vector3> points{mid};
  for (float fx : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f})
    for (float fz : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f})
      for (float fy : {0.5f, 0.9f})
        points.push_back({box.min.x + (box.max.x - box.min.x) * fx, box.min.y + (box.max.y - box.min.y) * fy,
                          box.min.z + (box.max.z - box.min.z) * fz});
  const Vector2 centre{e.screenWidth() / 2.0f, e.screenHeight() / 2.0f};
  auto far = [&](Vector2 p) { return (p.x - centre.x) * (p.x - centre.x) + (p.y - centre.y) * (p.y - centre.y); };
  Reach first{Why::OffScreen, {0, 0}, ""};
  std::optional<Vector2> best;
  bool anyOn = false;
  for (const Vector3& w : points) {
    const Vector3 s = cam->WorldToScreenPoint(w);
    const Vector2 p{s.x, s.y};
    // A finger's width inside the edge.
    if (s.z <= 0 || p.x < 8 || p.y < 8 || p.x > e.screenWidth() - 8.0f || p.y > e.screenHeight() - 8.0f) continue;
    if (!anyOn) first = {Why::Covered, p, ""};
    anyOn = true;
    if (best && far(p) >= far(*best)) continue;
    const engine::RaycastResult ui = events->Raycast(p);
    if (ui.isValid()) {
      if (first.detail.empty()) first.detail = "under " + PathOf(ui.gameObject.get());
      continue;
    }
    const engine::Ray ray = cam->ScreenPointToRay(Vector3(p, 0));
    auto hit = engine::Physics::Raycast(ray, GameManager::kTapRayLength, mask);
    if (!hit || !accepts(hit->gameObject())) {
      if (first.detail.empty()) first.detail = "behind " + (hit ? PathOf(hit->gameObject()) : std::string("nothing"));
      continue;
    }
    // As the hub reads a tap: whatever of the people's layers answers a tap (a customer, a
    // manager, an offer, a restore point) takes it first, and anything on the props' layer
    // anywhere along the ray takes a building's.
    if (mask != kPeopleMask)
      if (auto people = engine::Physics::Raycast(ray, GameManager::kTapRayLength, kPeopleMask);
          people && people->gameObject()->tag() != "npc" && people->gameObject()->tag() != "Untagged" &&
          !people->gameObject()->tag().empty()) {
        if (first.detail.empty()) first.detail = "behind " + PathOf(people->gameObject());
        continue;
      }
    if (mask == kBuildingMask)
      if (auto prop = engine::Physics::Raycast(ray, GameManager::kTapRayLength, kPropMask)) {
        if (first.detail.empty()) first.detail = "behind " + PathOf(prop->gameObject());
        continue;
      }
    best = p;
  }
  if (best) return {Why::None, *best, ""};
  if (!anyOn) {
    const Vector3 s = cam->WorldToScreenPoint(mid);
    first.at = {s.x, s.y};
    char where[80];
    std::snprintf(where, sizeof where, "middle at %.0f,%.0f", s.x, s.y);
    first.detail = where;
  }
  return first;
}

// A finger on the screen, fed to the engine as its input source: taps (down, up the next
// frame), holds and drags, one edge a frame, as a touch (finger 0).
class TapInput final : public engine::InputSource {
 public:
  void Tap(Vector2 at) { Hold(at, 0); }
  // Down, `frames` frames held, up.
  void Hold(Vector2 at, int frames) {
    steps_.push_back({Kind::Down, at, 0});
    if (frames > 0) steps_.push_back({Kind::Wait, at, frames});
    steps_.push_back({Kind::Up, at, 0});
  }
  // Down at `from`, moved to `to` in `frames` frames, held still a few frames (no fling), up.
  void Drag(Vector2 from, Vector2 to, int frames) {
    steps_.push_back({Kind::Down, from, 0});
    for (int i = 1; i <= frames; ++i) steps_.push_back({Kind::Move, from + (to - from) * (static_cast<float>(i) / frames), 0});
    steps_.push_back({Kind::Wait, to, 6});
    steps_.push_back({Kind::Up, to, 0});
  }
  bool Idle() const { return steps_.empty(); }
  void Feed(engine::Engine&, engine::InputState& input, double) override {
    if (steps_.empty()) return;
    Step& s = steps_.front();
    switch (s.kind) {
      case Kind::Down: input.TouchDown(0, s.at); break;
      case Kind::Move: input.TouchMove(0, s.at); break;
      case Kind::Up: input.TouchUp(0, s.at); break;
      case Kind::Wait:
        if (--s.frames > 0) return;
        break;
    }
    steps_.pop_front();
  }

 private:
  enum class Kind { Down, Move, Up, Wait };
  struct Step {
    Kind kind;
    Vector2 at;
    int frames;
  };
  std::deque<Step> steps_;
};

// Where a needed target could not be pressed.
struct Failure {
  std::string path, reason, detail;
  double at = 0;  // game seconds
  std::string picture;
};

struct Tally {
  int bought = 0, levelUps = 0, missions = 0, batches = 0, coinPlanes = 0, coinBags = 0, chests = 0;
  int guestTaps = 0, customerTaps = 0, propTaps = 0, vaultTaps = 0, tourTaps = 0, welcomes = 0, declined = 0;
  int holds = 0, drags = 0, taps = 0, wings = 0;
  int hires = 0, managerLevels = 0;
  int64_t spent = 0;
};

// The managers on the site: their posts show from the hire on.
inline int ManagersHired() {
  int n = 0;
  for (DirectorPost* post : engine::GameObject::FindObjectsOfType<DirectorPost>(false))
    if (engine::Transform* model = post->directorModel.get(); model && model->gameObject()->activeInHierarchy()) ++n;
  return n;
}

// The scene tags of the buildings, as the hub's building tap reads them.
inline int BuildingOfTag(const engine::GameObject* go) {
  static const std::pair<const char*, int> kTags[] = {
      {"parking", 10}, {"reception", 11}, {"church", 12},        {"morgue", 13},  {"cemetery", 14},  {"staff", 15},
      {"vault", 16},   {"memorial", 17},  {"cremation", 18}, {"cremationIdle", 19}, {"boneAsh", 20}, {"whiteCar", 21}};
  if (!go) return 0;
  for (const auto& [tag, id] : kTags)
    if (go->tag() == tag) return id;
  if (go->tag() == "unit")
    if (auto* unit = go->GetComponent<BuildingTag>()) return static_cast<int>(unit->buildingType);
  return 0;
}

class Player {
 public:
  // What the player does when a needed target cannot be pressed: the picture's path or "".
  using Snapshot = std::function<std::string(const Failure&)>;

  Player(roadrun::Road& road, uint64_t seed, Snapshot snapshot = {})
      : road_(road), rng_(seed), input_(std::make_shared<TapInput>()), snapshot_(std::move(snapshot)) {
    road_.engine().SetInputSource(input_);
  }

  // Plays `seconds` of game time; stops early on a failure.
  void Play(double seconds) {
    for (const double end = road_.seconds() + seconds; road_.seconds() < end && !failed();) Tick();
  }

  bool failed() const { return failure_.has_value(); }
  const std::optional<Failure>& failure() const { return failure_; }
  const Tally& tally() const { return tally_; }
  // Distinct targets pressed, by scene path, with counts.
  const std::map<std::string, int>& pressed() const { return pressed_; }
  int World() const { return road_.Hub() ? road_.Hub()->WorldID() : 0; }
  bool Switching() const { return switching_; }
  double Now() const { return offset_ + road_.seconds(); }
  const std::map<std::pair<int, int>, double>& StarTimes() const { return starTimes_; }
  double World2OpenTime() const { return world2Open_; }
  double World2EnterTime() const { return world2Enter_; }
  double TutorialEnd(int w) const {
    const auto it = tutorialEnd_.find(w);
    return it == tutorialEnd_.end() ? -1 : it->second;
  }
  int64_t Earned() const { return static_cast<int64_t>(road_.Money()) + tally_.spent; }
  void Resume(double offset, const std::map<std::pair<int, int>, double>& stars, double open, double enter,
              const Tally& tally) {
    offset_ = offset;
    starTimes_ = stars;
    world2Open_ = open;
    world2Enter_ = enter;
    tally_ = tally;
  }
  // Taps a UI target if it can be pressed and `changed` turns true within `wait` seconds;
  // otherwise fails (when `needed`) and returns false.
  bool TapUi(engine::GameObject* target, const std::function<bool()>& changed, bool needed = true, double wait = 1.5) {
    // A button that is coming (a panel sliding in, a close button shown after it) is waited for.
    Reach r = ReachUi(target, road_.engine());
    for (const double end = road_.seconds() + kAppear; !r.ok() && road_.seconds() < end;) {
      road_.Frame();
      r = ReachUi(target, road_.engine());
    }
    if (!r.ok()) r = Bring(target);
    // Still sliding (a panel coming in, a strip gliding after a drag): tapped once it stands.
    for (int i = 0, still = 0; r.ok() && still < 2 && i < 90; ++i) {
      road_.Frame();
      const Reach now = ReachUi(target, road_.engine());
      const Vector2 d = now.at - r.at;
      still = d.x * d.x + d.y * d.y < 0.25f ? still + 1 : 0;
      r = now;
    }
    if (!r.ok()) {
      if (needed) Fail(target, r);
      return false;
    }
    Press(r.at, PathOf(target));
    if (!changed) return true;
    for (const double end = road_.seconds() + wait; road_.seconds() < end;) {
      if (changed()) return true;
      road_.Frame();
    }
    if (changed()) return true;
    if (needed) Fail(target, {Why::NoEffect, r.at, ""});
    return false;
  }
  bool TapUi(engine::Component* c, const std::function<bool()>& changed, bool needed = true, double wait = 1.5) {
    return TapUi(c ? c->gameObject() : nullptr, changed, needed, wait);
  }

 private:
  // ---- input ------------------------------------------------------------------------------
  void Settle() {
    while (!input_->Idle()) road_.Frame();
  }
  // Customers come and go under new names: one entry for them all.
  static std::string Kind(const std::string& path) {
    const size_t v = path.find("Visitor_");
    if (v == std::string::npos) return path;
    std::string out = path.substr(0, v) + "Visitor_N";
    if (path.find("_family_", v) != std::string::npos) out += "_family_N";
    return out;
  }
  void Press(Vector2 at, const std::string& path) {
    if (std::getenv("TAPPER_TRACE")) std::printf("%.2f tap %.0f,%.0f %s lock %d\n", Now(), at.x, at.y, path.c_str(), Hub() ? Hub()->m_bIsLockMouse : -1);
    input_->Tap(at);
    Settle();
    ++pressed_[Kind(path)];
    ++tally_.taps;
  }
  void HoldAt(Vector2 at, double seconds, const std::string& path) {
    input_->Hold(at, static_cast<int>(seconds / road_.frameDelta()));
    Settle();
    ++pressed_[path + " (held)"];
    ++tally_.holds;
  }
  void DragBy(Vector2 from, Vector2 to) {
    input_->Drag(from, to, 12);
    Settle();
    ++tally_.drags;
  }

  void Fail(engine::GameObject* target, const Reach& r) { Fail(PathOf(target), r); }
  void Fail(const std::string& path, const Reach& r) {
    if (failure_) return;
    Failure f{path, WhyText(r.why), r.detail, Now(), ""};
    if (snapshot_) f.picture = snapshot_(f);
    failure_ = f;
  }

  // The target reachable, a scroll view it sits in dragged until it shows.
  Reach Bring(engine::GameObject* target) {
    Reach r = ReachUi(target, road_.engine());
    if (r.why != Why::Clipped && r.why != Why::OffScreen && r.why != Why::Covered) return r;
    engine::ScrollRect* scroll = target ? target->GetComponentInParent<engine::ScrollRect>() : nullptr;
    if (!scroll) return r;
    engine::GameObject* view = scroll->viewport() ? scroll->viewport()->gameObject() : scroll->gameObject();
    for (int i = 0; i < 6 && !r.ok(); ++i) {
      const auto port = RectOnScreen(view), item = RectOnScreen(target);
      if (!port || !item) return r;
      Vector2 by{0, 0};
      if (scroll->horizontal()) by.x = std::clamp(port->Centre().x - item->Centre().x, -(port->x1 - port->x0) * 0.4f, (port->x1 - port->x0) * 0.4f);
      if (scroll->vertical()) by.y = std::clamp(port->Centre().y - item->Centre().y, -(port->y1 - port->y0) * 0.4f, (port->y1 - port->y0) * 0.4f);
      if (std::abs(by.x) < 2 && std::abs(by.y) < 2) break;
      const Vector2 from = port->Centre() - by * 0.5f;
      DragBy(from, from + by);
      road_.Run(0.3);
      ++pressed_[PathOf(view) + " (dragged)"];
      r = ReachUi(target, road_.engine());
    }
    return r;
  }

  // ---- reading the scene -------------------------------------------------------------------
  GameManager* Hub() const { return road_.Hub(); }
  PlayUI* Hud() const { return Hub() ? Hub()->playUI.get() : nullptr; }
  static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
  static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  bool Usable(engine::Button* b) const { return ReachUi(b, road_.engine()).ok(); }

  void FindParts() {
    const uint64_t hub = Hub()->gameObject()->instanceId();
    if (hub == found_.hub) return;
    found_ = greedy::ScenePanels::Find(hub);
    upgrade_ = engine::GameObject::FindObjectOfType<UpgradePanel>(true);
    shelf_.clear();
    nextLook_ = 0;
    siteColliders_.clear();
    collidersAt_ = -1;
  }

  // ---- one second of play ------------------------------------------------------------------
  void Tick() {
    ++tick_;
    if (!switching_ && Hub() && Hub()->m_bIsNewbieGuide) {
      Tutorial(1.0);
      if (Hub() && !Hub()->m_bIsNewbieGuide) tutorialEnd_[World()] = Now();
      return;
    }
    road_.Run(1.0);
    if (switching_) {
      if (Hub() && Hub()->WorldID() == 2 && road_.Upgrades()) {
        switching_ = false;
        world2Enter_ = Now();
      }
      return;
    }
    if (!Hub() || !road_.Upgrades()) return;
    FindParts();
    NoteStars();
    if (WalkTour()) return;
    if (ClosePopUps()) return;
    TakeCoinPlane();
    if (!failed()) TakeCoinBags();
    if (!failed() && tick_ % kClaimEvery == 0) ClaimMissions();
    if (!failed() && tick_ % kClaimEvery == kClaimEvery / 2) SeeToManagers();
    if (!failed() && tick_ % kTapEvery == 0) TapAround();
    if (!failed() && tick_ % kBuyEvery == 0) Spend();
    if (!failed()) MaybeSwitchWorld();
  }

  // The tutorial: what it points at, tapped, a pause, and again.
  void Tutorial(double seconds) {
    for (const double end = road_.seconds() + seconds; road_.seconds() < end && !failed();) {
      road_.Run(0.25);
      if (road_.seconds() < calmUntil_) continue;
      if (const auto t = TutorTarget()) {
        // What it points at may still be sliding in: off the screen for long, it is lost.
        if (!OnScreen(t->first, road_.engine())) {
          if (offSince_ < 0) offSince_ = road_.seconds();
          if (road_.seconds() - offSince_ > kOffScreenPatience) {
            char where[64];
            std::snprintf(where, sizeof where, "the tutorial points at %.0f,%.0f", t->first.x, t->first.y);
            Fail(t->second, {Why::OffScreen, t->first, where});
            return;
          }
          continue;
        }
        offSince_ = -1;
        Press(t->first, WhatIsAt(t->first, t->second));
        calmUntil_ = road_.seconds() + 1.0;
      }
    }
  }
  // What a tap at `p` presses: the UI button there, or the scene object under it.
  std::string WhatIsAt(Vector2 p, const std::string& otherwise) const {
    if (engine::EventSystem* events = engine::EventSystem::current()) {
      const engine::RaycastResult hit = events->Raycast(p);
      if (hit.isValid()) {
        for (engine::Transform* t = hit.gameObject->transform(); t; t = t->parent())
          if (t->gameObject()->GetComponent<engine::Button>()) return PathOf(t->gameObject());
        return PathOf(hit.gameObject.get());
      }
    }
    if (engine::Camera* cam = engine::Camera::main()) {
      const engine::Ray ray = cam->ScreenPointToRay(Vector3(p, 0));
      if (auto hit = engine::Physics::Raycast(ray, GameManager::kTapRayLength, kPeopleMask | kPropMask | kBuildingMask))
        return "scene:" + PathOf(hit->gameObject());
    }
    return otherwise;
  }
  std::optional<std::pair<Vector2, std::string>> TutorTarget() {
    PlayUI* hud = Hud();
    NewbieGuide* guide = hud ? hud->newbieGuide.get() : nullptr;
    if (!guide) return std::nullopt;
    if (Shown(guide->tallPanel.get())) {
      for (engine::Button* b : {guide->closeBtn.get(), guide->stipTallBtn.get()})
        if (Usable(b)) return std::pair{ReachUi(b, road_.engine()).at, PathOf(b->gameObject())};
      return std::nullopt;
    }
    auto middle = [](engine::Transform* t) {
      const auto r = RectOnScreen(t->gameObject());
      if (r) return r->Centre();
      const Vector3 p = t->position();
      return Vector2{p.x, p.y};
    };
    if (Shown(guide->buyHole.get()))
      if (engine::Transform* ring = guide->buyHole->transform()->Find("Ring"))
        return std::pair{middle(ring), PathOf(ring->gameObject())};
    if (Shown(guide->guideHand.get()))
      return std::pair{middle(guide->guideHand->transform()), PathOf(guide->guideHand.get())};
    if (!tutorTasks_) tutorTasks_ = engine::GameObject::FindObjectOfType<TasksPanel>();
    if (TasksPanel* tasks = tutorTasks_.get(); tasks && Shown(tasks->taskGuide.get())) {
      const Vector3 p = tasks->taskGuide->transform()->position();
      return std::pair{Vector2{p.x, p.y}, PathOf(tasks->taskGuide.get())};
    }
    if (Shown(hud->handGuideImage.get()) && Usable(hud->newGuest.get()))
      return std::pair{ReachUi(hud->newGuest.get(), road_.engine()).at, PathOf(hud->newGuest->gameObject())};
    return std::nullopt;
  }

  void NoteStars() { greedy::NoteStars(World(), Now(), starTimes_, world2Open_); }

  // The manager tour's hand, tapped where it stands until the tour ends.
  bool WalkTour() {
    PlayUI* hud = Hud();
    HandGuide* guide = hud ? hud->handGuide.get() : nullptr;
    engine::Button* hand = guide ? guide->onclickButton.get() : nullptr;
    if (!guide || !hand || !Shown(hand)) return false;
    if (!hand->enabled() && !guide->isTouchHide) return false;
    const auto rect = RectOnScreen(hand->gameObject());
    if (!rect) return false;
    const Vector2 at = rect->Centre();
    if (!OnScreen(at, road_.engine())) {
      Fail(hand->gameObject(), {Why::OffScreen, at, "the tour's hand"});
      return true;
    }
    Press(at, WhatIsAt(at, PathOf(hand->gameObject())));
    ++tally_.tourTaps;
    road_.Run(0.5);
    return true;
  }

  // A pop-up over the site: its way out (or its reward) tapped. True while one was handled.
  bool ClosePopUps() {
    PlayUI* hud = Hud();
    if (!hud) return false;
    auto first = [&](std::initializer_list<engine::Button*> buttons, int* count, const std::function<bool()>& gone) {
      engine::Button* pick = nullptr;
      for (engine::Button* b : buttons)
        if (b && Usable(b)) {
          pick = b;
          break;
        }
      if (!pick) {
        // Still opening: its buttons come in a moment. One already on its way out (a take
        // just pressed) is let go.
        for (int i = 0; i < 20 && !pick; ++i) {
          road_.Run(0.1);
          if (gone()) return true;
          for (engine::Button* b : buttons)
            if (b && Usable(b)) {
              pick = b;
              break;
            }
        }
      }
      if (!pick) {
        engine::Button* want = nullptr;
        for (engine::Button* b : buttons)
          if (b) {
            want = b;
            break;
          }
        if (want) Fail(want->gameObject(), ReachUi(want, road_.engine()));
        else Fail("(pop-up)", {Why::Missing, {0, 0}, "no way out"});
        return true;
      }
      // A pop-up that shrinks away meanwhile (its take was just pressed) needs no way out.
      if (TapUi(pick, gone, false, 3.0)) {
        if (count) ++*count;
      } else if (!gone()) {
        const Reach r = ReachUi(pick, road_.engine());
        Fail(pick->gameObject(), r.ok() ? Reach{Why::NoEffect, r.at, ""} : r);
      }
      return true;
    };
    // The manager tour holds the screen under its hand (its line too): what a tap in the middle
    // of some other errand meets first.
    if (WalkTour()) return true;
    // A guide that talks after the tutorial (the managers' introduction): read through as in it.
    if (NewbieGuide* guide = hud->newbieGuide.get(); guide && Shown(guide->tallPanel.get())) {
      Tutorial(1.0);
      return true;
    }
    if (engine::Transform* canvas = hud->transform()->parent())
      if (engine::Transform* prompt = canvas->Find("Additional/ReviewUI"); prompt && prompt->gameObject()->activeInHierarchy())
        if (engine::Transform* rate = prompt->Find("Dialog/ReviewButton"))
          return first({rate->gameObject()->GetComponent<engine::Button>()}, &tally_.declined,
                       [prompt] { return !prompt->gameObject()->activeInHierarchy(); });
    for (AdsPickupUI* popup : {static_cast<AdsPickupUI*>(hud->ads_MoneyUI.get()), static_cast<AdsPickupUI*>(hud->ads_DiamondsUI.get())})
      if (popup && popup->IsOpen()) return first({popup->closeBtn.get()}, &tally_.declined, [popup] { return !popup->IsOpen(); });
    if (Ads_CoinUI* bag = hud->ads_CoinUI.get(); bag && bag->IsOpen())
      return first({bag->getBtn.get(), bag->closeBtn.get()}, &tally_.coinBags, [bag] { return !bag->IsOpen(); });
    if (DailyLogin* login = hud->dailyLogin.get(); login && login->IsOpen())
      return first({login->claimButton.get(), login->closeButton.get()}, &tally_.welcomes, [login] { return !login->IsOpen(); });
    if (OfflinePanel* away = found_.away.get(); away && away->panel && away->panel->activeInHierarchy())
      return first({away->gainBtn.get()}, &tally_.welcomes, [away] { return !away->panel->activeInHierarchy(); });
    if (StarRewardPanel* stars = found_.stars.get(); stars && stars->IsOpen())
      return first({stars->claimBtn.get(), stars->hideBtn.get()}, &tally_.welcomes, [stars] { return !stars->IsOpen(); });
    if (ChestPanel* chest = found_.chest.get(); chest && Shown(chest->panelUI.get())) {
      // A chest counts once: when what came out of it is taken and it closes.
      const bool taking = Usable(chest->closeShowBtn.get());
      int ignored = 0;
      const auto before = ChestFace(chest);
      first({chest->closeShowBtn.get(), chest->openChestBtn.get(), chest->openBtn.get()}, taking ? &tally_.chests : &ignored,
            [chest, before] { return ChestFace(chest) != before; });
      return true;
    }
    if (TasksPanel* tasks = found_.tasks.get(); tasks && tasks->IsOpen())
      return first({tasks->closeBtn.get()}, nullptr, [tasks] { return !tasks->IsOpen(); });
    if (DirectorPanel* managers = DirectorPanel::Current(); managers && Shown(managers->panel.get())) {
      std::vector<engine::Button*> closes;
      // The detail view or the card prompt over the list first, then the list.
      for (const char* close : {"CareBlackBg/CareStateBg/CloseButton", "CareBlackBg/TipsBg/CloseButton", "Panel/BG/ManagerBg/CloseButton"})
        if (engine::Transform* t = managers->transform()->Find(close); t && Shown(t->gameObject()))
          closes.push_back(t->gameObject()->GetComponent<engine::Button>());
      if (!closes.empty()) {
        engine::Button* b = closes.front();
        return first({b}, nullptr, [b] { return !b->gameObject()->activeInHierarchy(); });
      }
    }
    if (RepairPanel* repair = found_.repair.get(); repair && repair->IsOpen())
      return first({repair->hideBtn.get()}, &tally_.declined, [repair] { return !repair->IsOpen(); });
    if (WorldMapPanel* map = found_.map.get(); map && map->tipPanel && map->tipPanel->activeInHierarchy())
      return first({map->tipClose.get()}, &tally_.declined, [map] { return !map->tipPanel->activeInHierarchy(); });
    if (WorldMapPanel* map = found_.map.get(); map && map->IsOpen())
      return first({map->closeBtn.get()}, nullptr, [map] { return !map->IsOpen(); });
    if (AdsCtrl* ads = hud->adsCtrl.get())
      for (const auto& offer : ads->adsSceneInteractions)
        if (offer && offer->Ads_UI && offer->Ads_UI->activeInHierarchy()) {
          AdsSceneInteraction* o = offer.get();
          return first({o->Btn_close.get()}, &tally_.declined, [o] { return !o->Ads_UI->activeInHierarchy(); });
        }
    if (engine::GameObject* wing = hud->crematoriumUnlockPanel.get(); wing && wing->activeInHierarchy())
      if (engine::Transform* close = wing->transform()->Find("CloseButton"))
        return first({close->gameObject()->GetComponent<engine::Button>()}, nullptr, [wing] { return !wing->activeInHierarchy(); });
    if (UpgradePanel* panel = upgrade_.get(); panel && panel->upgageUI && panel->upgageUI->activeInHierarchy())
      return first({panel->hideBtn.get()}, nullptr, [panel] { return !panel->upgageUI->activeInHierarchy(); });
    return false;
  }
  // A chest a reward brought: opened, shown and closed, step by step.
  void OpenChests() {
    ChestPanel* chest = found_.chest.get();
    for (int i = 0; i < 12 && chest && Shown(chest->panelUI.get()) && !failed(); ++i) ClosePopUps();
  }
  // What the chest shows: which of its buttons, the count of what is left in it, the card out.
  static std::string ChestFace(ChestPanel* chest) {
    std::string face;
    for (const engine::GameObject* go : {static_cast<engine::GameObject*>(chest->closeShowBtn ? chest->closeShowBtn->gameObject() : nullptr),
                                         static_cast<engine::GameObject*>(chest->openChestBtn ? chest->openChestBtn->gameObject() : nullptr),
                                         static_cast<engine::GameObject*>(chest->openBtn ? chest->openBtn->gameObject() : nullptr),
                                         chest->panelUI.get(), chest->chestUI.get(), chest->popupUI.get(),
                                         chest->showItem ? chest->showItem->gameObject() : nullptr})
      face += Shown(go) ? '1' : '0';
    if (chest->itemCountText) face += chest->itemCountText->text();
    return face;
  }

  AdsCtrl* Ads() const { return Hud() ? Hud()->adsCtrl.get() : nullptr; }

  // A scene collider that a tap should reach, found on the layers of `mask`.
  engine::Collider* ColliderOf(engine::GameObject* go) {
    if (!go) return nullptr;
    if (auto* c = go->GetComponent<engine::Collider>()) return c;
    return go->GetComponentInChildren<engine::Collider>();
  }
  // Taps a scene object; off the screen, the site is dragged toward it first.
  bool TapWorld(engine::Collider* object, int mask, const std::function<bool(engine::GameObject*)>& accepts,
                const std::function<bool()>& changed, bool needed, double wait = 1.5) {
    // What walks or flies may leave while the player waits: then there is nothing to tap.
    const engine::Ref<engine::Collider> ref(object);
    const std::string path = "scene:" + PathOf(object ? object->gameObject() : nullptr);
    engine::Collider* target = object;
    auto gone = [&] { return !(target = ref.get()) || !target->gameObject()->activeInHierarchy(); };
    Reach r;
    // People walk across the site: one who steps onto the spot takes the tap. A tap that
    // changes nothing three times running does not work.
    for (int attempt = 0; attempt < 3; ++attempt) {
      if (attempt > 0) road_.Run(0.5);
      for (int i = 0; i < 5 && PanelStatus::IsPopUpShow() && !failed() && ClosePopUps(); ++i) {
      }
      if (failed()) return false;
      // A panel another tap left open covers the site.
      ClearPanel();
      if (failed()) return false;
      // Scene taps come back a moment after a level-up or a closing panel.
      for (const double end = road_.seconds() + 3; road_.seconds() < end && PanLocked();) road_.Frame();
      SettleCamera(ref);
      if (gone()) return false;
      r = ReachWorld(target, mask, road_.engine(), accepts);
      // Off the screen or under the HUD: the site dragged to bring it toward the middle.
      // Ten drags; a pop-up or a panel seen to on the way costs none of them.
      for (int drags = 0, looks = 0; drags < 10 && looks < 40 && (r.why == Why::OffScreen || r.why == Why::Covered) && Hub();
           ++looks) {
        // A pop-up or a panel that came up meanwhile (a star's rewards) is seen to, not dragged on.
        if (PanelStatus::IsUpgradePanelShow) {
          ClearPanel();
          if (failed()) return false;
          SettleCamera(ref);
          if (gone()) return false;
          r = ReachWorld(target, mask, road_.engine(), accepts);
          continue;
        }
        if (PanelStatus::IsPopUpShow()) {
          if (std::getenv("TAPPER_TRACE")) std::printf("%.2f pop-up during drag\n", Now());
          if (!ClosePopUps() || failed()) break;
          SettleCamera(ref);
          if (gone()) return false;
          r = ReachWorld(target, mask, road_.engine(), accepts);
          continue;
        }
        for (const double end = road_.seconds() + 3; road_.seconds() < end && PanLocked();) road_.Frame();
        if (PanLocked()) {
          if (std::getenv("TAPPER_TRACE")) std::printf("%.2f pan locked\n", Now());
          break;
        }
        const Vector2 mid{road_.engine().screenWidth() / 2.0f, road_.engine().screenHeight() / 2.0f};
        const Vector2 was = ScreenMiddle(target);
        Vector2 by = (mid - was) * dragSign_;
        const float len = std::sqrt(by.x * by.x + by.y * by.y);
        // Shorter than the hub's tap distance a drag would be read as a tap where it ends.
        if (len < 1) break;
        by *= std::clamp(len, 150.0f, 300.0f) / len;
        // The finger goes down and comes up on the site, not on the HUD (the site would not see it).
        Vector2 from = mid - by * 0.5f;
        if (engine::EventSystem* events = engine::EventSystem::current())
          for (const Vector2& centre : {mid, Vector2{mid.x, mid.y - 150}, Vector2{mid.x, mid.y + 150}, Vector2{mid.x - 100, mid.y - 250},
                                       Vector2{mid.x + 100, mid.y + 250}, Vector2{mid.x, mid.y - 300}})
            if (!events->Raycast(centre - by * 0.5f).isValid() && !events->Raycast(centre + by * 0.5f).isValid()) {
              from = centre - by * 0.5f;
              break;
            }
        DragBy(from, from + by);
        ++drags;
        SettleCamera(ref);
        if (gone()) return false;
        const Vector2 now = ScreenMiddle(target);
        auto dist = [&](Vector2 p) { return (p.x - mid.x) * (p.x - mid.x) + (p.y - mid.y) * (p.y - mid.y); };
        if (std::getenv("TAPPER_TRACE"))
          std::printf("%.2f drag %.0f,%.0f: %.0f,%.0f -> %.0f,%.0f\n", Now(), by.x, by.y, was.x, was.y, now.x, now.y);
        // The site went the wrong way, or hit its edge: the other way next time.
        if (std::sqrt(dist(now)) > std::sqrt(dist(was)) - 2) dragSign_ = -dragSign_;
        ++pressed_["scene (dragged)"];
        r = ReachWorld(target, mask, road_.engine(), accepts);
      }
      if (!r.ok()) {
        r.detail += "; " + SceneState(r.at);
        if (std::getenv("TAPPER_TRACE")) std::printf("%.2f unreachable %s: %s (%s)\n", Now(), path.c_str(), WhyText(r.why), r.detail.c_str());
        if (needed) Fail(path, r);
        return false;
      }
      Press(r.at, path);
      if (!changed) return true;
      for (const double end = road_.seconds() + wait; road_.seconds() < end;) {
        if (changed()) return true;
        road_.Frame();
      }
      if (changed()) return true;
      if (gone()) return false;
    }
    if (needed) {
      const Vector3 c = engine::Camera::main() ? engine::Camera::main()->transform()->position() : Vector3(0, 0, 0);
      const Vector2 now = ScreenMiddle(target);
      char moved[120];
      std::snprintf(moved, sizeof moved, "; camera now %.2f,%.2f,%.2f, target's middle now at %.0f,%.0f", c.x, c.y, c.z, now.x, now.y);
      std::string along;
      if (engine::Camera* cam = engine::Camera::main())
        for (const auto& h : engine::Physics::RaycastAll(cam->ScreenPointToRay(Vector3(r.at, 0)), GameManager::kTapRayLength, engine::Physics::AllLayers))
          along += "; ray: " + PathOf(h.gameObject()) + " layer " + std::to_string(h.gameObject()->layer()) + " tag " + h.gameObject()->tag();
      Fail(path, {Why::NoEffect, r.at, SceneState(r.at) + moved + along});
    }
    return false;
  }
  // What stands between a scene tap and its effect, for the failure's detail.
  std::string SceneState(Vector2 at) const {
    char buf[160];
    std::snprintf(buf, sizeof buf, "at %.0f,%.0f; pop-up flag %d, scene taps locked %d, panning locked %d, upgrade panel %d",
                  at.x, at.y, PanelStatus::IsPopUpShow() ? 1 : 0, Hub() && Hub()->m_bIsLockMouse ? 1 : 0,
                  Hub() && Hub()->m_BGLockMouseMove ? 1 : 0, PanelStatus::IsUpgradePanelShow ? 1 : 0);
    return buf;
  }

  static Vector2 ScreenMiddle(engine::Collider* c) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !c) return {0, 0};
    const engine::Aabb box = c->bounds();
    const Vector3 s = cam->WorldToScreenPoint((box.min + box.max) * 0.5f);
    return {s.x, s.y};
  }

  // A camera still on its way (framing a building, gliding after a drag) moves the scene under
  // the finger: the player waits until the target stands still on the screen.
  void SettleCamera(const engine::Ref<engine::Collider>& target) {
    Vector2 last = ScreenMiddle(target.get());
    for (int i = 0, still = 0; i < 600 && still < 3 && target; ++i) {
      road_.Frame();
      const Vector2 now = ScreenMiddle(target.get());
      const Vector2 d = now - last;
      still = d.x * d.x + d.y * d.y < 0.25f ? still + 1 : 0;
      last = now;
    }
  }

  // The landed coin plane: tapped, then its take button.
  void TakeCoinPlane() {
    AdsSceneInteraction* coin = greedy::LandedCoinPlane(Ads());
    if (!coin) return;
    engine::Collider* body = nullptr;
    for (engine::Collider* c : coin->adsplane_->gameObject()->GetComponentsInChildren<engine::Collider>())
      if (c->gameObject()->tag() == "Planec") body = c;
    if (!body) return;
    if (!TapWorld(body, kPeopleMask, [](engine::GameObject* g) { return g->tag() == "Planec"; },
                  [coin] { return coin->Ads_UI && coin->Ads_UI->activeInHierarchy(); }, true, 2.0))
      return;
    const int coins = road_.Coins();
    if (TapUi(coin->Btn_StartAds.get(), [coin, coins, this] { return road_.Coins() > coins || !coin->Ads_UI->activeInHierarchy(); }))
      ++tally_.coinPlanes;
  }

  // The coin bags out on the site: tapped, their pop-up's take button tapped by ClosePopUps.
  void TakeCoinBags() {
    PlayUI* hud = Hud();
    Ads_CoinUI* popup = hud ? hud->ads_CoinUI.get() : nullptr;
    if (!popup) return;
    std::vector<engine::Ref<engine::GameObject>> bags;
    for (BagOfCoins* bag : engine::GameObject::FindObjectsOfType<BagOfCoins>(false))
      if (Shown(bag)) bags.emplace_back(bag->gameObject());
    for (const auto& ref : bags) {
      engine::GameObject* self = ref.get();
      if (!Shown(self)) continue;
      engine::Collider* body = ColliderOf(self);
      if (!TapWorld(body, kPeopleMask, [self](engine::GameObject* g) { return SameOrUnder(g, self) || SameOrUnder(self, g); },
                    [popup] { return popup->IsOpen(); }, false, 1.0))
        continue;
      ClosePopUps();
      return;
    }
  }

  // Opens the task panel, claims every finished row and the batch's reward, closes it.
  void ClaimMissions() {
    TasksPanel* panel = found_.tasks.get();
    PlayUI* hud = Hud();
    if (!panel || !hud || !Shown(panel->openBtn.get())) return;
    if (!TapUi(panel->openBtn.get(), [panel] { return panel->IsOpen(); }, true, 1.0)) return;
    road_.Run(0.5);  // the open tween
    for (size_t i = 0; TaskItemBase* row = panel->Row(i); ++i) {
      auto* task = dynamic_cast<TaskItem*>(row);
      if (!task || !Shown(task) || !task->BtnStatus() || task->CurState() != MissionState::HasFinishedButNoGetRewards) continue;
      if (!TapUi(task->getRewardsBtn.get(), [task] { return task->CurState() != MissionState::HasFinishedButNoGetRewards; })) return;
      ++tally_.missions;
      road_.Run(0.1);
      OpenChests();  // a reward's chest
      if (failed() || !panel->IsOpen()) return;
    }
    if (auto* batch = dynamic_cast<BatchTaskItem*>(panel->batchTaskItem.get()); batch && Usable(batch->getRewardsBtn.get())) {
      engine::Button* b = batch->getRewardsBtn.get();
      if (TapUi(b, [b, this] { return !Usable(b); })) ++tally_.batches;
      road_.Run(0.5);
      OpenChests();
      if (failed()) return;
    }
    if (panel->IsOpen()) TapUi(panel->closeBtn.get(), [panel] { return !panel->IsOpen(); });
    road_.Run(0.3);
  }

  // A manager's card, its face as the player reads it: the dot, the raise arrow, the level.
  static std::string CardFace(engine::Transform* card) {
    auto shown = [card](const char* p) {
      engine::Transform* t = card ? card->Find(p) : nullptr;
      return t && t->gameObject()->activeSelf();
    };
    std::string face = std::string(shown("RedNode") ? "dot " : "") + (shown("Upgrade") ? "raise " : "");
    if (engine::Transform* t = card ? card->Find("LevelImage/Text") : nullptr)
      if (auto* text = t->gameObject()->GetComponent<engine::Text>(); text && shown("LevelImage")) face += text->text();
    return face;
  }
  static void CardsUnder(engine::Transform* t, std::vector<engine::Transform*>& out) {
    for (int i = 0; i < t->childCount(); ++i) {
      engine::Transform* c = t->GetChild(i);
      if (!c->gameObject()->activeSelf()) continue;
      if (c->gameObject()->name().rfind("Manager_", 0) == 0) out.push_back(c);
      else CardsUnder(c, out);
    }
  }
  // The managers' button with its dot lit: each card that shows a hire (its dot) or a raise
  // (its arrow) opened and its button pressed, then the panel closed.
  void SeeToManagers() {
    PlayUI* hud = Hud();
    DirectorPanel* panel = DirectorPanel::Current();
    if (!hud || !panel || !Shown(panel->redNode.get()) || !Usable(hud->managerButton.get())) return;
    if (!TapUi(hud->managerButton.get(), [panel] { return Shown(panel->panel.get()); }, true, 1.0)) return;
    road_.Run(0.5);
    engine::Transform* root = panel->transform();
    engine::Transform* care = root->Find("CareBlackBg/CareStateBg");
    engine::Transform* press = root->Find("CareBlackBg/CareStateBg/UpgradeState/ClickButton");
    engine::Transform* closeCare = root->Find("CareBlackBg/CareStateBg/CloseButton");
    engine::Transform* prompt = root->Find("CareBlackBg/TipsBg");
    std::set<std::string> tried;
    for (int round = 0; round < 16 && !failed() && Shown(panel->panel.get()); ++round) {
      std::vector<engine::Transform*> cards;
      if (engine::GameObject* list = panel->panel.get()) CardsUnder(list->transform(), cards);
      engine::Transform* card = nullptr;
      for (engine::Transform* c : cards)
        if (const std::string face = CardFace(c); face.find("dot") != std::string::npos || face.find("raise") != std::string::npos)
          if (!tried.count(PathOf(c->gameObject()) + face)) {
            card = c;
            break;
          }
      if (!card) break;
      const std::string before = CardFace(card);
      tried.insert(PathOf(card->gameObject()) + before);
      if (!TapUi(card->gameObject(), [care] { return care && care->gameObject()->activeInHierarchy(); })) return;
      road_.Run(0.3);
      if (!press || !TapUi(press->gameObject(), [card, before, prompt] {
            return CardFace(card) != before || (prompt && prompt->gameObject()->activeInHierarchy());
          }))
        return;
      if (CardFace(card) != before) ++(before.find("dot") != std::string::npos ? tally_.hires : tally_.managerLevels);
      road_.Run(1.0);  // the hire's flourish
      for (engine::Transform* close : {closeCare, prompt ? prompt->Find("CloseButton") : nullptr})
        if (close && close->gameObject()->activeInHierarchy())
          TapUi(close->gameObject(), [close] { return !close->gameObject()->activeInHierarchy(); });
    }
    if (engine::Transform* close = root->Find("Panel/BG/ManagerBg/CloseButton"); close && Shown(panel->panel.get()))
      TapUi(close->gameObject(), [panel] { return !Shown(panel->panel.get()); });
    road_.Run(0.3);
  }

  // The new-guest button when lit, a customer, the relics and notes about, the vault's tips.
  void TapAround() {
    PlayUI* hud = Hud();
    if (hud && hud->newGuest && Usable(hud->newGuest.get())) {
      Press(ReachUi(hud->newGuest.get(), road_.engine()).at, PathOf(hud->newGuest->gameObject()));
      ++tally_.guestTaps;
    }
    // Each tap plays frames: who was there may have gone by the next one.
    std::vector<engine::Ref<engine::GameObject>> customers;
    for (Actor* a : Actor::FindAllLive())
      if (a->gameObject()->name().rfind("Visitor_", 0) == 0 && a->gameObject()->activeInHierarchy()) customers.emplace_back(a->gameObject());
    std::shuffle(customers.begin(), customers.end(), rng_);
    for (size_t i = 0; i < std::min<size_t>(3, customers.size()); ++i) {
      engine::GameObject* who = customers[i].get();
      if (!who) continue;
      if (TapWorld(ColliderOf(who), kPeopleMask, [who](engine::GameObject* g) { return SameOrUnder(g, who); }, nullptr, false)) {
        ++tally_.customerTaps;
        break;
      }
    }
    ClosePopUps();
    std::vector<engine::Ref<engine::GameObject>> props;
    for (Prop* prop : Prop::FindAllLive())
      if (Shown(prop)) props.emplace_back(prop->gameObject());
    for (const auto& ref : props) {
      engine::GameObject* self = ref.get();
      if (!Shown(self)) continue;
      if (TapWorld(ColliderOf(self), kPropMask, [self](engine::GameObject* g) { return SameOrUnder(g, self); },
                   [ref] { return !ref.get() || !ref->activeInHierarchy(); }, false))
        ++tally_.propTaps;
    }
    GameSceneManager* reg = Hub()->gameSceneManager.get();
    if (Vault* vault = reg ? reg->vault.get() : nullptr; vault && vault->gratuitySum >= 1) {
      const int before = road_.Money();
      if (engine::Collider* body = BuildingCollider(16, true))
        if (TapWorld(body, kBuildingMask, [](engine::GameObject* g) { return g->tag() == "vault"; },
                     [before, this] { return road_.Money() > before || PanelStatus::IsUpgradePanelShow; }, false) &&
            road_.Money() > before)
          ++tally_.vaultTaps;
    // The tips went before the tap: it opened the vault's panel instead.
    ClosePanel();
    }
  }

  // The building's own collider (not a unit's) when `own`, else any that selects it; the
  // site's colliders are looked over once a scene, again when one went.
  engine::Collider* BuildingCollider(int building, bool own) {
    auto pick = [&]() -> engine::Collider* {
      engine::Collider* best = nullptr;
      for (const auto& ref : siteColliders_) {
        engine::Collider* c = ref.get();
        if (!c) continue;
        engine::GameObject* go = c->gameObject();
        if (!go->activeInHierarchy() || BuildingOfTag(go) != building) continue;
        if (go->tag() != "unit") return c;
        if (!own && !best) best = c;
      }
      return best;
    };
    if (engine::Collider* c = pick()) return c;
    if (collidersAt_ >= 0 && tick_ - collidersAt_ < 30) return nullptr;
    collidersAt_ = tick_;
    siteColliders_.clear();
    for (engine::Collider* c : engine::GameObject::FindObjectsOfType<engine::Collider>(true))
      if (c->gameObject()->layer() == GameSceneManager::kBuildingLayer && (BuildingOfTag(c->gameObject()) || c->gameObject()->tag() == "crematorium"))
        siteColliders_.emplace_back(c);
    return pick();
  }

  // The upgrade panel of `building` opened by a tap on it.
  bool OpenPanel(int building) {
    UpgradePanel* panel = upgrade_.get();
    if (!panel) return false;
    auto showing = [panel, building] {
      return panel->m_bIsShow && panel->upgageUI && panel->upgageUI->activeInHierarchy() && panel->buildingViewBuffer &&
             panel->buildingViewBuffer->bID == building;
    };
    if (showing()) return true;
    engine::Collider* body = BuildingCollider(building, true);
    if (!body) body = BuildingCollider(building, false);
    if (!body) return false;
    auto ours = [building](engine::GameObject* g) { return BuildingOfTag(g) == building; };
    // The vault's first tap takes the tips it holds; the next one opens it.
    const bool vault = building == static_cast<int>(BuildingType::Vault);
    if (!TapWorld(body, kBuildingMask, ours, showing, !vault, 1.5)) {
      if (failed() || !TapWorld(body, kBuildingMask, ours, showing, true, 1.5)) return false;
      ++tally_.vaultTaps;
    }
    road_.Run(UpgradePanel::kSlideIn + 0.05);
    return true;
  }
  void ClosePanel() {
    UpgradePanel* panel = upgrade_.get();
    if (!panel || !panel->m_bIsShow) return;
    TapUi(panel->hideBtn.get(), [panel] { return !panel->m_bIsShow; });
    // The HUD and the scene's panning come back once the panel has slid out.
    for (const double end = road_.seconds() + 1.0; road_.seconds() < end && (PanelStatus::IsUpgradePanelShow || PanLocked());)
      road_.Frame();
  }
  // An upgrade panel on the screen closed; one on its way back after a level-up waited for.
  void ClearPanel() {
    UpgradePanel* panel = upgrade_.get();
    if (!panel || !PanelStatus::IsUpgradePanelShow) return;
    for (const double end = road_.seconds() + 3; road_.seconds() < end && !panel->m_bIsShow && PanelStatus::IsUpgradePanelShow;)
      road_.Frame();
    ClosePanel();
  }
  bool PanLocked() const { return Hub() && (Hub()->m_BGLockMouseMove || Hub()->m_bIsLockMouse); }

  // What a building's panel showed at the last look: the lowest price of a unit on it and
  // whether its level-up waited for coins or stars.
  struct Shelf {
    int lowest = INT_MAX;
    int64_t lookedAt = -1;
  };

  // The money's best use: the buildings whose remembered lowest price the money covers opened
  // one by one, their level-up taken, then their affordable tabs cheapest first, each bought
  // by holding its button. A full look over every building now and then.
  void Spend() {
    UnlockWing();
    if (failed()) return;
    const int money = road_.Money();
    const bool full = tick_ >= nextLook_ || road_.Coins() != lastCoins_ || greedy::Stars(World()) != lastStars_ ||
                      tally_.missions != lastMissions_;
    std::vector<std::pair<int, int>> order;  // price, building
    for (int b : road_.Buildings()) {
      const auto it = shelf_.find(b);
      const int lowest = it == shelf_.end() ? 0 : it->second.lowest;
      if (full || lowest <= money) order.emplace_back(lowest, b);
    }
    if (order.empty()) return;
    std::sort(order.begin(), order.end());
    for (const auto& [price, b] : order) {
      if (failed()) return;
      if (!full && price > road_.Money()) continue;
      // What a close may bring up (the rating prompt, a star's rewards) is seen to first.
      for (int i = 0; i < 10 && !failed() && ClosePopUps(); ++i) {
      }
      if (failed()) return;
      if (!OpenPanel(b)) {
        if (!failed()) shelf_[b].lowest = INT_MAX / 2;
        continue;
      }
      BuyOnPanel(b);
      ClosePanel();
    }
    if (full) {
      nextLook_ = tick_ + kFullLookEvery;
      lastCoins_ = road_.Coins();
      lastStars_ = greedy::Stars(World());
      lastMissions_ = tally_.missions;
    }
  }

  // On the open panel of `building`: its level-up when it shows usable, then its tabs.
  void BuyOnPanel(int building) {
    UpgradePanel* panel = upgrade_.get();
    Shelf& shelf = shelf_[building];
    shelf.lowest = INT_MAX;
    shelf.lookedAt = tick_;
    if (BuildingItem* card = panel->buildingItem.get(); card && card->m_bIsEnable && card->m_bIsEnough && !card->m_bIsMaxLevel &&
                                                       Usable(card->upgradeBtn.get())) {
      const int before = roadrun::Road::BuildingLevel(building);
      if (TapUi(card->upgradeBtn.get(), [building, before] { return roadrun::Road::BuildingLevel(building) > before; }, true, 2.0))
        ++tally_.levelUps;
      if (failed()) return;
      // The level-up closes the panel, frames the building and opens the panel again.
      auto back = [panel, building] {
        return panel->m_bIsShow && panel->buildingViewBuffer && panel->buildingViewBuffer->bID == building &&
               PanelStatus::IsUpgradePanelShow;
      };
      road_.Run(0.3);
      // A level-up that brings a star may bring its pop-up instead (a new town on the map).
      for (const double end = road_.seconds() + 5; road_.seconds() < end && !back() && !PanelStatus::IsPopUpShow();) road_.Frame();
      if (!back() && PanelStatus::IsPopUpShow()) return;
      if (!back()) {
        Fail(card->upgradeBtn->gameObject(), {Why::NoEffect, {0, 0}, "the panel did not come back after the level-up"});
        return;
      }
      road_.Run(UpgradePanel::kSlideIn + 0.05);
    }
    for (int round = 0; round < 12 && !failed(); ++round) {
      // Each tab's unit as the panel shows it: its price, whether it may be bought now.
      int pick = -1, pickCost = INT_MAX;
      for (size_t i = 0; i < panel->upgradeItems.size() && i < panel->unitViewBuffer.size(); ++i) {
        UpgradeItem* tab = panel->upgradeItems[i].get();
        const auto& unit = panel->unitViewBuffer[i];
        if (!tab || !unit || !tab->gameObject()->activeInHierarchy()) continue;
        if (!unit->uIsUnlock || unit->uIsMaxLevel || unit->uIsManagerLimit || unit->uIsBeUsed) continue;
        shelf.lowest = std::min(shelf.lowest, unit->uUpgradeCost);
        // The card as drawn says whether the money covers it (it is not redrawn as income comes in).
        if (!unit->uIsEnough || unit->uUpgradeCost > road_.Money() || unit->uUpgradeCost >= pickCost) continue;
        pick = static_cast<int>(i);
        pickCost = unit->uUpgradeCost;
      }
      if (pick < 0) return;
      UpgradeItem* tab = panel->upgradeItems[static_cast<size_t>(pick)].get();
      if (panel->m_iItemIndexID != pick &&
          !TapUi(tab->upgradeBtn ? tab->upgradeBtn->gameObject() : tab->gameObject(), [panel, pick] { return panel->m_iItemIndexID == pick; }))
        return;
      UnitItem* card = panel->unitItem.get();
      const int dataId = card ? card->m_iCurUpgradeID : 0;
      engine::Button* buy = nullptr;
      for (engine::Button* b : {card ? card->upgradeBtn.get() : nullptr, card ? card->buildBtn.get() : nullptr})
        if (b && Shown(b)) {
          buy = b;
          break;
        }
      if (!buy) return;
      const Reach r = Bring(buy->gameObject());
      if (!r.ok()) {
        Fail(buy->gameObject(), r);
        return;
      }
      // What the panel's row holds in all: the money moves with the income too.
      auto levels = [panel] {
        int sum = 0;
        for (const auto& unit : panel->unitViewBuffer)
          if (unit) sum += std::max(0, BuildingLevelData::GetLevelByDataID(unit->uID));
        return sum;
      };
      const int before = levels();
      const int money = road_.Money();
      // Several levels in reach: held, the button repeats; one: tapped.
      const bool hold = pickCost * 3 <= money && Shown(card->upgradeBtn.get()) && buy == card->upgradeBtn.get();
      if (hold) HoldAt(r.at, 1.2, PathOf(buy->gameObject()));
      else Press(r.at, PathOf(buy->gameObject()));
      road_.Run(0.1);
      const int after = levels();
      if (after <= before) {
        Fail(buy->gameObject(), {Why::NoEffect, r.at, "unit " + std::to_string(dataId)});
        return;
      }
      tally_.bought += std::max(1, after - before);
      tally_.spent += std::max(0, money - road_.Money());
    }
  }

  // The wing's site tapped once the stars and money allow, and its unlock button.
  void UnlockWing() {
    Crematorium* wing = found_.wing.get();
    PlayUI* hud = Hud();
    if (!wing || !hud || wing->crematoriumState != CrematoriumState::Lock) return;
    const SceneModuleUnlockData* data = wing->UnlockData();
    if (!data || greedy::Stars(World()) < data->needStar || road_.Money() < data->cost) return;
    BuildingCollider(0, true);  // the site's colliders looked over
    engine::Collider* site = nullptr;
    for (const auto& ref : siteColliders_)
      if (engine::Collider* c = ref.get(); c && c->gameObject()->tag() == "crematorium" && c->gameObject()->activeInHierarchy()) site = c;
    if (!site) return;
    engine::GameObject* panel = hud->crematoriumUnlockPanel.get();
    if (!TapWorld(site, kBuildingMask, [](engine::GameObject* g) { return g->tag() == "crematorium"; },
                  [panel] { return panel && panel->activeInHierarchy(); }, true))
      return;
    road_.Run(0.3);
    engine::Transform* unlock = panel->transform()->Find("UnlockButton");
    const int before = road_.Money();
    if (TapUi(unlock ? unlock->gameObject() : nullptr, [wing] { return wing->crematoriumState != CrematoriumState::Lock; }, true, 2.0)) {
      ++tally_.wings;
      tally_.spent += std::max(0, before - road_.Money());
    }
  }

  // The map's card of world 2 once the first world has all its stars and world 2 is open.
  void MaybeSwitchWorld() {
    NoteStars();
    if (World() != 1 || world2Open_ < 0 || greedy::Stars(1) < greedy::kStarsPerWorld) return;
    WorldMapPanel* map = found_.map.get();
    if (!map) return;
    if (!TapUi(map->showBtn.get(), [map] { return map->IsOpen(); }, true, 1.5)) return;
    road_.Run(0.5);
    WorldSelecteItem* card = nullptr;
    for (const auto& item : map->worldSelecteItems)
      if (item && item->m_iWorldTag == 2) card = item.get();
    if (!card) {
      Fail("world 2's card", {Why::Missing, {0, 0}, "the map shows no card of world 2"});
      return;
    }
    if (!TapUi(card->selecteBtn.get(), [this] { return !Hub() || Hub()->WorldID() == 2 || PanelStatus::IsPopUpShow(); }, true, 3.0))
      return;
    switching_ = true;
  }

  static constexpr int kBuyEvery = 3, kClaimEvery = 30, kTapEvery = 20, kFullLookEvery = 60;
  static constexpr double kOffScreenPatience = 5, kAppear = 1.0;

  roadrun::Road& road_;
  std::mt19937_64 rng_;
  std::shared_ptr<TapInput> input_;
  Snapshot snapshot_;
  std::optional<Failure> failure_;
  std::map<std::string, int> pressed_;
  greedy::ScenePanels found_;
  engine::Ref<UpgradePanel> upgrade_;
  engine::Ref<TasksPanel> tutorTasks_;
  std::map<int, Shelf> shelf_;
  std::vector<engine::Ref<engine::Collider>> siteColliders_;
  int64_t collidersAt_ = -1;
  int64_t nextLook_ = 0;
  int lastCoins_ = -1, lastStars_ = -1, lastMissions_ = -1;
  std::map<int, double> tutorialEnd_;
  Tally tally_;
  int64_t tick_ = 0;
  double offset_ = 0, calmUntil_ = 0, offSince_ = -1;
  float dragSign_ = 1;
  std::map<std::pair<int, int>, double> starTimes_;
  double world2Open_ = -1, world2Enter_ = -1;
  bool switching_ = false;
};

}  // namespace tapplay
