// The draw-order keeper in both world scenes. Started with the scene, it holds the HUD's currency
// bar; a shop window already reached by then comes under it too, drawn below the bar, and the
// shop's own confirmations stay drawn over both.
#include <string>

#include "core/UIServices.h"
#include "engine/core/GameObject.h"
#include "hub/HubFixture.h"
#include "offers/ShopPanel.h"
#include "reach/Reach.h"
#include "ui/UIOrder.h"

namespace {

using reach::DrawRank;

class DrawOrderSceneTest : public HubFixture {};

}  // namespace

TEST_F(DrawOrderSceneTest, TheCurrencyBarIsKeptOverAShopWindowReachedBeforeTheStart) {
  for (const std::string scene : {"PlayScene", "PlayScene_2"}) {
    for (const bool reached : {false, true}) {
      SCOPED_TRACE(scene + (reached ? ", shop reached first" : ", shop not reached"));
      engine::PlayerPrefs::SetInt("NewbieGuide1", 1);
      engine::PlayerPrefs::SetInt("NewbieGuide2", 1);
      Load(scene);
      ShopPanel* shop = reached ? ShopPanel::Instance() : engine::GameObject::FindObjectOfType<ShopPanel>();
      ASSERT_TRUE(shop && shop->panel);
      engine::Transform* window = shop->panel->transform();
      engine::Transform* home = window->parent();
      Step(3);
      UIOrder* order = engine::GameObject::FindObjectOfType<UIOrder>();
      ASSERT_TRUE(order) << "no draw-order keeper in the scene";
      engine::Transform* bar = UIServices::Current().HudCurrencyBar();
      ASSERT_TRUE(bar);
      EXPECT_EQ(bar->parent(), order->transform());
      if (!reached) {
        EXPECT_EQ(window->parent(), home) << "a shop nobody reached was moved";
        continue;
      }
      EXPECT_EQ(window->parent(), order->transform());
      engine::Transform* root = order->transform()->root();
      EXPECT_GT(DrawRank(root, bar), DrawRank(root, window)) << "the shop window draws over the currency bar";
      for (engine::Transform* own : shop->transform()->children())
        EXPECT_GT(DrawRank(root, own), DrawRank(root, bar)) << own->name() << " of the shop draws under the bar";
    }
  }
}
