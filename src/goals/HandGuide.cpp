/*
 * Shows, aims and hides the pointing hand, and runs the one-time manager tour as a coroutine.
 * Closing the task panel raises an event; HandleEvent checks a saved flag and starts ShowDirector,
 * which points the hand at one target after another. Each tap runs an action that moves setp
 * forward, and the routine waits on setp before it shows the next target. SetAction, PointAt and
 * EndTour keep the shared button's listeners and parent in step, so the hand has to be back under
 * bg when a tour ends.
 */
#include "goals/HandGuide.h"

#include "config/G.h"
#include "config/GameData.h"
#include "core/GameEventKey.h"
#include "core/Log.h"
#include "core/LogicNodeMgr.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Input.h"
#include "engine/ui/RectTransform.h"
#include "managers/DirectorPanel.h"
#include "ui/PanelStatus.h"

namespace {
// The hand stands on the second path, the face inside the button, while the tour's last tap is
// passed on to the button at the first path. Both are looked up from the manager panel's
// transform.
constexpr const char* kHirePress = "CareBlackBg/CareStateBg/UpgradeState/ClickButton";
constexpr const char* kHireFace = "CareBlackBg/CareStateBg/UpgradeState/ClickButton/Unlock";

// The first finger or the left mouse button went down this frame.
bool PointerPressed() {
  if (engine::Input::GetMouseButtonDown(0)) return true;
  return engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
}

// The card of manager `id` in its group of the panel.
engine::Transform* CardOf(DirectorPanel* panel, int id) {
  if (!panel) return nullptr;
  auto it = panel->managerModulesDict.find(id);
  // An id without an entry, or an entry that holds null, gives null. The tour then hands PointAt a
  // null parent and ends with a warning.
  return it != panel->managerModulesDict.end() && it->second ? it->second->CardOf(id) : nullptr;
}
}  // namespace

// ---- set-up --------------------------------------------------------------------------------------

void HandGuide::Start() {
  // References the scene already filled are kept; the lookup by path runs just for empty ones.
  if (!onclickButton)
    if (engine::Transform* t = transform()->Find("Bg/PointHand")) onclickButton = t->gameObject()->GetComponent<engine::Button>();
  if (!bg)
    if (engine::Transform* t = transform()->Find("Bg")) bg = t->gameObject();
  // With no action the hand still gets its hide listener, so a tap removes it even before the
  // first ShowHandGuide.
  SetAction(nullptr);
  LogicNodeMgr::Instance()->AttachListener(GameEventKey::TaskCloseOnClick, this);
  attached_ = true;
}

void HandGuide::OnDestroy() {
  if (attached_ && LogicNodeMgr::IsInitialized())
    LogicNodeMgr::Instance()->DetachListener(GameEventKey::TaskCloseOnClick, this);
  attached_ = false;
}

void HandGuide::Update() {
  if (isTouchHide && PointerPressed()) {
    // Cleared before hiding, so one hint answers one press and later presses leave the hand alone.
    isTouchHide = false;
    HideHandGuide();
  }
}

// ---- the hand --------------------------------------------------------------------------------------

void HandGuide::SetAction(std::function<void()> action) {
  engine::Button* hand = onclickButton.get();
  if (!hand) return;
  // The button is shared by every use of the hand, so the previous action has to go first or one
  // tap would run both. The action is added ahead of the hide. The listener holds a Ref and not a
  // bare pointer, because the click may come after this object is gone.
  hand->onClick.RemoveAllListeners();
  engine::Ref<HandGuide> self(this);
  if (action) hand->onClick.AddListener(std::move(action));
  hand->onClick.AddListener([self] {
    if (HandGuide* g = self.get()) g->HideHandGuide();
  });
}

void HandGuide::ShowHandGuide(const engine::Vector3& position, std::function<void()> action) {
  SetAction(std::move(action));
  // A hint left over would vanish at the press and swallow this hand's tap.
  isTouchHide = false;
  if (engine::Button* hand = onclickButton.get()) {
    hand->transform()->SetPosition(position);
    hand->SetEnabled(true);
  }
  if (engine::GameObject* root = bg.get()) root->SetActive(true);
}

void HandGuide::ShowHandGuide(const engine::Vector3& position, const engine::Vector3& angles, bool takesTaps) {
  if (engine::Button* hand = onclickButton.get()) {
    // No action and no hide listener are set here. With takesTaps the button is live, but a tap
    // does not hide the hand by itself; without it the button is off and Update removes the hint
    // at the next press.
    hand->onClick.RemoveAllListeners();
    hand->SetEnabled(takesTaps);
    hand->transform()->SetPosition(position);
    hand->transform()->SetEulerAngles(angles);
  }
  isTouchHide = !takesTaps;
  if (engine::GameObject* root = bg.get()) root->SetActive(true);
}

void HandGuide::HideHandGuide() {
  if (engine::GameObject* root = bg.get()) root->SetActive(false);
}

bool HandGuide::IsShowing() const {
  engine::GameObject* root = bg.get();
  return root && root->activeSelf();
}

void HandGuide::SizeTouchArea(float side) {
  engine::Button* hand = onclickButton.get();
  if (auto* rect = hand ? dynamic_cast<engine::RectTransform*>(hand->transform()) : nullptr)
    rect->SetSizeDelta({side, side});
}

void HandGuide::FullScreenResponse() { SizeTouchArea(kFullScreenSide); }
void HandGuide::PointResponse() { SizeTouchArea(kPointSide); }

void HandGuide::ShowHandImage(bool on) {
  engine::Button* hand = onclickButton.get();
  // Just the image child is switched, so the button goes on taking taps while nothing is seen. The
  // tour's opening step relies on this.
  if (engine::Transform* image = hand ? hand->transform()->GetChild(0) : nullptr) image->gameObject()->SetActive(on);
}

// ---- the manager tour --------------------------------------------------------------------------------

bool HandGuide::HandleEvent(uint32_t key, const ParamList* /*paramList*/) {
  if (key != GameEventKey::TaskCloseOnClick) return true;
  // Only a stored 0 starts the tour: a missing key reads as -1 and a started tour as 1.
  if (engine::PlayerPrefs::GetInt(OPEN_MANAGER, -1) != 0) return true;
  // Marked before it runs: a tour cut short by quitting never comes back.
  engine::PlayerPrefs::SetInt(OPEN_MANAGER, 1);
  StartRoutine(ShowDirector(), "ShowDirector");
  return true;
}

bool HandGuide::PointAt(engine::Transform* parent, std::function<void()> action) {
  engine::Button* hand = onclickButton.get();
  // Checked before anything is touched, so a false return leaves the hand's parent and listeners
  // as they were.
  if (!hand || !parent) return false;
  // Under its target the hand moves along with it, for example when the card list scrolls.
  hand->transform()->SetParent(parent, false);
  ShowHandGuide(parent->position(), std::move(action));
  return true;
}

void HandGuide::EndTour() {
  // The hand returns under bg before the hide, because switching bg off reaches the hand only
  // while it is bg's child.
  if (engine::Button* hand = onclickButton.get())
    if (engine::GameObject* root = bg.get()) hand->transform()->SetParent(root->transform(), false);
  HideHandGuide();
}

engine::Routine HandGuide::ShowDirector() {
  engine::Button* hand = onclickButton.get();
  engine::Button* managers = managerButton.get();
  if (!hand || !bg || !managers) {
    Log::Warn("HandGuide: the manager tour lacks its hand or the manager button");
    co_return;
  }
  engine::Ref<HandGuide> self(this);
  hand->transform()->SetParent(bg->transform(), false);
  // Reset so that the waits below can't pass on a value left by an earlier run.
  setp = -1;
  const GameData* gd = G::dc.gd.get();
  const std::string line = gd ? gd->directorTextData.guideOpenDirectorText : std::string();
  if (showTalls) showTalls(line);
  else PanelStatus::IsPopUpShow(true, this);
  ShowHandImage(false);
  co_await engine::WaitForSeconds(1.0);

  // The first tap anywhere closes the line and uncovers the hand over the manager button.
  FullScreenResponse();
  ShowHandGuide(managers->transform()->position(), [self] {
    HandGuide* g = self.get();
    if (!g) return;
    if (g->hideTallPanel) g->hideTallPanel();
    else PanelStatus::IsPopUpShow(false, g);
    g->ShowHandImage(true);
    g->PointResponse();
    g->setp = 0;
  });
  co_await engine::WaitUntil([this] { return setp == 0; });
  // By the next frame the hide listener that follows the first tap's action has run, so it can't
  // take away the hand shown below.
  co_await engine::NextFrame();

  id = gd && !gd->directorDatas.empty() ? gd->directorDatas.front().id : 0;
  // Copied for the tap's lambda, which then doesn't depend on the member.
  const int hireId = id;
  PointAt(managers->transform(), [self] {
    HandGuide* g = self.get();
    if (!g) return;
    if (DirectorPanel* panel = DirectorPanel::Current()) panel->ShowPanel();
    g->setp = 1;
  });
  co_await engine::WaitUntil([this] { return setp == 1; });
  co_await engine::WaitForSeconds(0.1);

  // The list scrolls to the manager's group, now laid out, so the card the hand goes to is in view.
  if (DirectorPanel* panel = DirectorPanel::Current()) panel->ShowPanel(id);
  engine::Transform* card = CardOf(DirectorPanel::Current(), id);
  if (!PointAt(card ? card->Find("State/UnlockButton") : nullptr, [self, hireId] {
        HandGuide* g = self.get();
        if (!g) return;
        if (DirectorPanel* p = DirectorPanel::Current()) p->ShowCareState(hireId);
        g->setp = 2;
      })) {
    Log::Warn("HandGuide: no card of manager {} to point at", id);
    EndTour();
    co_return;
  }
  co_await engine::WaitUntil([this] { return setp == 2; });
  co_await engine::WaitForSeconds(0.3);

  // The panel is asked for again after each wait and inside each tap, since it may have changed in
  // between.
  DirectorPanel* panel = DirectorPanel::Current();
  if (!PointAt(panel ? panel->transform()->Find(kHireFace) : nullptr, [self] {
        HandGuide* g = self.get();
        if (!g) return;
        if (DirectorPanel* p = DirectorPanel::Current())
          if (engine::Transform* press = p->transform()->Find(kHirePress))
            if (auto* button = press->gameObject()->GetComponent<engine::Button>()) button->onClick.Invoke();
        // No wait follows this step; the tap itself closes the tour, and TourStep then reports 3.
        g->setp = 3;
        g->EndTour();
      })) {
    Log::Warn("HandGuide: the manager panel has no hire button");
    EndTour();
  }
}
