// The rising "+N" of the town button in the running world-1 scene: a burial's "+1" taken from the
// pool as the cemetery takes it, and the welcome-back pop-up's collect tapped as a player taps it
// (the burials counted while away). Each label rises and goes back to its pool, leaving nothing
// over the button.
#include <string>
#include <vector>

#include "config/G.h"
#include "core/ObjectPoolManager.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "hub/HubFixture.h"
#include "hud/PlayUI.h"
#include "offers/OfflinePanel.h"
#include "ui/MbuttonUp.h"

namespace {

class OfflineCollectTest : public HubFixture {
 protected:
  static std::vector<engine::GameObject*> ShownChildren(engine::Transform* t) {
    std::vector<engine::GameObject*> out;
    for (engine::Transform* c : t->children())
      if (c->gameObject()->activeSelf()) out.push_back(c->gameObject());
    return out;
  }
};

}  // namespace

TEST_F(OfflineCollectTest, ABurialsPlusOneRisesFadesAndGoesBackToItsPool) {
  Start();
  Step(3);
  PlayUI* hud = Hub()->playUI.get();
  ASSERT_TRUE(hud && hud->municipalShowBtn);
  hud->municipalShowBtn->SetActive(true);
  engine::GameObject* label = ObjectPoolManager::instance().GetGameObject(G::MUNICIPAL_POOL, 0);
  ASSERT_TRUE(label);
  MbuttonUp* up = label->GetComponent<MbuttonUp>();
  ASSERT_TRUE(up) << "the pool's label has no rise";
  up->Init(1, 0);
  ASSERT_FALSE(up->texts.empty());
  EXPECT_EQ(std::string(up->texts[0]->text()), "+1");
  auto* rect = dynamic_cast<engine::RectTransform*>(label->transform());
  const float start = rect->anchoredPosition().y;
  Step(25);  // half-way up, fading in
  EXPECT_GT(rect->anchoredPosition().y, start);
  EXPECT_GT(up->texts[0]->color().a, 0.2f);
  Step(100);  // the rise, the hold and the fade are over
  EXPECT_FALSE(label->activeSelf()) << "the label is still shown";
  EXPECT_EQ(label->transform()->parent(), hud->municipalShowBtn->transform());
}

TEST_F(OfflineCollectTest, TheBurialsCountedWhileAwayRiseOverTheTownButtonAndGoHome) {
  engine::PlayerPrefs::SetString("offline_timestamp_1", std::to_string(clock_->UtcNowMs() - 3 * 3'600'000LL));
  Start();
  OfflinePanel* popup = nullptr;
  for (int i = 0; i < 600 && !(popup && popup->isActive); ++i) {
    Step();
    popup = engine::GameObject::FindObjectOfType<OfflinePanel>(true);
  }
  ASSERT_TRUE(popup && popup->isActive) << "the welcome-back pop-up did not open";
  Step(120);  // its opening animation
  PlayUI* hud = Hub()->playUI.get();
  ASSERT_TRUE(hud && hud->municipalShowBtn);
  engine::Transform* town = hud->municipalShowBtn->transform();
  hud->municipalShowBtn->SetActive(true);  // the town is open in this save
  popup->NumberOfBurials = 3;
  const std::vector<engine::GameObject*> before = ShownChildren(town);

  ASSERT_TRUE(popup->gainBtn && popup->gainBtn->gameObject()->activeInHierarchy());
  Tap(UiCentre(popup->gainBtn.get()));
  // The label rises in the first second and a half after its half-second wait, then fades.
  bool rose = false;
  for (int i = 0; i < 100; ++i) {
    Step();
    for (engine::GameObject* g : ShownChildren(town))
      if (MbuttonUp* up = g->GetComponent<MbuttonUp>(); up && !up->texts.empty() && up->texts[0] &&
                                                         std::string(up->texts[0]->text()) == "+3")
        rose = true;
  }
  EXPECT_TRUE(rose) << "no \"+3\" over the town button";
  Step(200);
  EXPECT_EQ(ShownChildren(town), before) << "a label stays over the town button";
}
