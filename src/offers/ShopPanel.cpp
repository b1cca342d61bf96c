/*
 * Runs the shop window: builds its buttons from the shop tables, keeps two ad offers on countdowns
 * and trades diamonds for chests, money and coins. Init wires the presses once the tables are
 * there; Start and ShowPanel both call it. An ad offer lives in adCount and adCd, which Init
 * restores from the preferences, Update counts down and Grant spends and saves. Money and coins
 * pass through a detail window first, while paid chests are handed to ChestCtrl. Callbacks hold a
 * Ref to the shop and test it, since a press or an ad result may come after the shop is gone.
 */
#include "offers/ShopPanel.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "config/G.h"
#include "config/GameData.h"
#include "core/BinaryDateTime.h"
#include "core/GM.h"
#include "core/Log.h"
#include "core/MathUtilLite.h"
#include "core/TimeManager.h"
#include "core/UIServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "managers/ChestCtrl.h"
#include "managers/DirectorPanel.h"
#include "offers/AdPlacement.h"
#include "services/GameGAEvent.h"
#include "ui/PanelStatus.h"
#include "ui/PathParts.h"
#include "ui/ToastManager.h"

using engine::PlayerPrefs;

namespace {
constexpr const char* kProducts = "ShopBg/ProductPanel";
constexpr const char* kShort = "Not enough diamond :(";

void Show(const engine::Ref<engine::Text>& t, bool on) {
  if (engine::Text* text = t.get()) text->gameObject()->SetActive(on);
}
// A missing text counts as hidden.
bool Shown(const engine::Ref<engine::Text>& t) {
  engine::Text* text = t.get();
  return text && text->gameObject()->activeSelf();
}
engine::Transform* ButtonRoot(const ProductButton& b) { return b.button ? b.button->transform() : nullptr; }

// A label fitted to its text's width by 30 high.
void Fit(engine::Text* t, const std::string& value) {
  if (!t) return;
  t->SetText(value);
  if (engine::RectTransform* r = parts::Rect(t->transform())) r->SetSizeDelta({t->MeasureWidth(value), 30});
}
engine::Text* FirstChildText(engine::Button* b) {
  engine::Transform* first = b ? b->transform()->GetChild(0) : nullptr;
  return first ? first->gameObject()->GetComponent<engine::Text>() : nullptr;
}
// Cuts the fraction just as the purchases do with their own cast, so the label shows the price
// that is charged: 4.99 reads "4".
std::string Amount(float cost) { return std::to_string(static_cast<int>(cost)); }
// The hook may be unset; the charge is then 0.
int64_t VisitorCharge() { return ChestCtrl::oneVisitorCharge ? ChestCtrl::oneVisitorCharge(false) : 0; }
}  // namespace

void ShopPanel::Awake() {
  // A panel set in the scene wins; otherwise the first child serves as the window.
  if (!panel && transform()->childCount() > 0) panel = transform()->GetChild(0)->gameObject();
  engine::Ref<ShopPanel> self(this);
  // The manager panel's shop button opens the chests, forced past the pop-up flag.
  DirectorPanel::openChestShop = [self] {
    if (ShopPanel* shop = self.get()) shop->ShowShopPanel(ShopProductType::Chest, true);
  };
  parts::OnPress(panel ? panel->transform() : nullptr, "CloseButton", [self] {
    if (ShopPanel* shop = self.get()) shop->HideShopPanel();
  });
  for (const char* plane : {"TimeMachinePlane", "CoinPlane"}) {
    const std::string path = plane;
    parts::OnPress(transform(), path + "/CloseButton", [self, path] {
      if (ShopPanel* shop = self.get()) parts::Show(shop->transform(), path, false);
    });
  }
}

void ShopPanel::Start() {
  Log::Debug("咩咩咩啊");
  // Adopting the found shop runs its start-up hook once.
  if (Instance() == this) Init();
}

bool ShopPanel::IsOpen() const { return panel && panel->activeSelf(); }

// None means the text could not be read, which callers must tell apart from 0 s. A moment ahead of
// the clock gives a negative result.
std::optional<int64_t> ShopPanel::ElapsedSeconds(const std::string& savedMoment) {
  const std::optional<int64_t> then = BinaryDateTime::ParseUtcMs(savedMoment);
  if (!then) return std::nullopt;
  return (engine::Engine::Get().clock().UtcNowMs() - *then) / 1000;
}

// Claims left over the full number, such as "2/3".
void ShopPanel::WriteCount(ShopAdButton& b, const ShopAdRewardData& record) {
  parts::SetText(b.countText.get(), std::to_string(b.adCount) + "/" + std::to_string(record.adCount));
}

void ShopPanel::BuildAdButton(ShopAdButton& b, engine::Transform* product, const char* countKey,
                              const ShopAdRewardData& record) {
  // Without a saved count the offer starts full, at the record's adCount.
  b.adCount = PlayerPrefs::GetInt(countKey, record.adCount);
  b.button = parts::Get<engine::Button>(product, "BuyButton");
  b.rewardText = parts::Get<engine::Text>(product, "Reward/RewardCountText");
  b.countText = parts::Get<engine::Text>(product, "BuyButton/CountText");
  b.timeText = parts::Get<engine::Text>(product, "BuyButton/TimeText");
  b.costText = parts::Get<engine::Text>(product, "BuyButton/CostText");
  WriteCount(b, record);
  ShowLabel(b, record);
}

// Builds one section of exchange buttons. Record names the member of B that holds the table row,
// because TimeMachineButton and CoinButton call theirs differently; confirm is the method that
// opens the matching detail window.
template <class B, auto Record, class Rows>
void ShopPanel::BuildExchanges(engine::Transform* section, const Rows& rows, std::vector<B>& out,
                               void (ShopPanel::*confirm)(const B&, const std::string&)) {
  engine::Ref<ShopPanel> self(this);
  for (int j = 0; section && j < section->childCount(); ++j) {
    // Scene names count from 1 and rows from 0: Product_1 takes rows[0]. A product without a
    // button or a row is skipped.
    engine::Transform* product = parts::At(section, "Product_" + std::to_string(j + 1));
    engine::Button* button = parts::Get<engine::Button>(product, "BuyButton");
    if (!button || static_cast<size_t>(j) >= rows.size()) continue;
    B b;
    b.*Record = rows[static_cast<size_t>(j)];
    const ProductBaseData& record = b.*Record;
    b.button = button;
    b.rewardText = parts::Get<engine::Text>(product, "Reward/RewardCountText");
    b.costText = FirstChildText(button);
    Fit(b.rewardText.get(), std::to_string(record.reward));
    Fit(b.costText.get(), Amount(record.cost));
    ShowLabel(b, record);
    auto* picture = parts::Get<engine::Image>(product, "ProductBgImage");
    const std::string icon = picture ? picture->spritePath() : std::string();
    // The place b will take in out, which falls behind j once a product has been skipped. The
    // press keeps this index and not a reference, because a later push_back may move the elements.
    const size_t index = out.size();
    std::vector<B>* list = &out;
    parts::OnPress(button->transform(), "", [self, index, icon, list, confirm] {
      // The list is a member of the shop, so the shop must be tested before the list is read.
      if (ShopPanel* s = self.get(); s && index < list->size()) (s->*confirm)((*list)[index], icon);
    });
    out.push_back(b);
  }
}

void ShopPanel::Init() {
  if (init) return;
  const GameData* gd = G::dc.gd.get();
  if (!gd || !panel) return;  // no tables yet: the next lookup tries again
  init = true;
  // A copy taken before any button is built; the builders and the later claims read their prices,
  // counts and waits from it.
  shopData = gd->shopData;
  engine::Transform* root = panel->transform();
  engine::Ref<ShopPanel> self(this);

  engine::Transform* chests = parts::At(root, std::string(kProducts) + "/Chest/Product/Product");
  BuildAdButton(adChestButton, parts::At(chests, "Product_1"), PRODUCT_AD_CHEST_COUNT, shopData.adChestReward);
  parts::OnPress(ButtonRoot(adChestButton), "", [self] {
    if (ShopPanel* s = self.get()) s->AdChestButtonOnClick();
  });
  // The first chest is free and shows FreeText in place of its labels. Hiding timeText matters
  // beyond looks: AdButtonRecordTime takes a visible timeText at adCd 0 as a countdown that has
  // just ended and would bring the count and cost back.
  if (PlayerPrefs::GetInt(FIRST_OPEN_SHOP_CHEST, 0) == 0) {
    Show(adChestButton.costText, false);
    Show(adChestButton.countText, false);
    Show(adChestButton.timeText, false);
    parts::Show(ButtonRoot(adChestButton), "FreeText", true);
  }
  // Product_1 is the ad chest, so the paid ones start at Product_2 with chestReward[0]; the bound
  // j + 1 leaves room for that shift.
  for (int j = 0; chests && j + 1 < chests->childCount(); ++j) {
    engine::Transform* product = parts::At(chests, "Product_" + std::to_string(j + 2));
    engine::Button* button = parts::Get<engine::Button>(product, "BuyButton");
    if (!button || static_cast<size_t>(j) >= shopData.chestReward.size()) continue;
    ChestButton b;
    b.productBaseData = shopData.chestReward[static_cast<size_t>(j)];
    b.button = button;
    b.rewardText = parts::Get<engine::Text>(product, "Reward/RewardCountText");
    b.costText = FirstChildText(button);
    Fit(b.costText.get(), Amount(b.productBaseData.cost));
    ShowLabel(b, b.productBaseData);
    // The press keeps the id, and RewardChest looks the button up again by it.
    const std::string id = b.productBaseData.productId;
    parts::OnPress(button->transform(), "", [self, id] {
      if (ShopPanel* s = self.get()) s->RewardChest(id);
    });
    chestButtons.push_back(b);
  }

  BuildAdButton(adDiamondsButton, parts::At(root, std::string(kProducts) + "/Diamonds/Product/Product_1"),
                PRODUCT_AD_DIAMONDS_COUNT, shopData.adDiamondsReward);
  parts::SetText(adDiamondsButton.rewardText.get(), std::to_string(shopData.adDiamondsReward.adReward));
  parts::OnPress(ButtonRoot(adDiamondsButton), "", [self] {
    if (ShopPanel* s = self.get()) s->AdDiamondsButtonOnclick();
  });

  BuildExchanges<TimeMachineButton, &TimeMachineButton::timeMachineData>(
      parts::At(root, std::string(kProducts) + "/Money/MoneyProduct/Product"), shopData.timeMachine, timeMachineButtons,
      &ShopPanel::ShowTimeMachinePanel);
  BuildExchanges<CoinButton, &CoinButton::productBaseData>(
      parts::At(root, std::string(kProducts) + "/Coin/MoneyProduct/Product"), shopData.coinDatas, coinButtons,
      &ShopPanel::ShowBuyCoinPanel);

  // Has to follow both BuildAdButton calls, because a restored adCount of 0 changes the wait.
  UpDateProductTime();
  parts::SetText(root, std::string(kProducts) + "/Chest/Product/Bottom/Text", gd->shopTextData.chestExplainText);
  parts::SetText(root, std::string(kProducts) + "/Money/MoneyProduct/Bottom/Text", gd->shopTextData.timeMachineExplainText);
  parts::SetText(root, std::string(kProducts) + "/Coin/MoneyProduct/Bottom/Text", gd->shopTextData.coinExplainText);
  // ShopButtonUpData returns at once unless refreshShop is set, so most of these calls cost next
  // to nothing.
  UIServices::Current().AddPerSecond(
      [self] {
        if (ShopPanel* s = self.get()) s->ShopButtonUpData();
      },
      this);
}

void ShopPanel::UpDateProductTime() {
  UpdateAdButtonTime(adDiamondsButton, PRODUCT_AD_DIAMONDS_BUY_TIME);
  UpdateAdButtonTime(adChestButton, PRODUCT_AD_CHEST_BUY_TIME);
  // One ready offer is enough to light the mark; HideShopPanel puts it out when both are cooling.
  if (adDiamondsButton.adCd <= 0 || adChestButton.adCd <= 0) LightRedNode(true);
}

void ShopPanel::UpdateAdButtonTime(ShopAdButton& b, const std::string& key) {
  // Grant writes this key with each claim, so without it nothing was claimed and the offer stays
  // ready.
  if (!PlayerPrefs::HasKey(key)) return;
  const std::optional<int64_t> elapsed = ElapsedSeconds(PlayerPrefs::GetString(key));
  // The record is chosen by the button's address, so callers must pass the member itself and not a
  // copy.
  const int cd = &b == &adChestButton ? shopData.adChestReward.adCD : shopData.adDiamondsReward.adCD;
  // An unreadable moment leaves the offer ready, as a missing one does.
  if (elapsed && *elapsed < cd) b.adCd = static_cast<float>(cd - *elapsed);
  // With no claims left the wait from GetToNextDayDistanceTime replaces the normal one, even if
  // that has already run out.
  if (b.adCount == 0) {
    Log::Debug("没有次数");
    b.adCd = static_cast<float>(TimeManager::Instance()->GetToNextDayDistanceTime());
  }
}

void ShopPanel::AdChestButtonOnClick() {
  if (adChestButton.adCd > 0 || adChestButton.adCount <= 0) return;
  // The free opening plays no ad, takes nothing from adCount and starts no countdown; the saved
  // flag makes it happen once.
  if (PlayerPrefs::GetInt(FIRST_OPEN_SHOP_CHEST, 0) == 0) {
    ChestCtrl::Instance().OpenChest(ChestType::Free, nullptr);
    WriteCount(adChestButton, shopData.adChestReward);
    parts::Show(ButtonRoot(adChestButton), "FreeText", false);
    Show(adChestButton.costText, true);
    Show(adChestButton.countText, true);
    // Shown at adCd 0, this makes the next AdButtonRecordTime switch the button to its ready look,
    // which hides the time again.
    Show(adChestButton.timeText, true);
    PlayerPrefs::SetInt(FIRST_OPEN_SHOP_CHEST, 1);
    return;
  }
  engine::Ref<ShopPanel> self(this);
  UIServices::Current().PlayAd("shop:adChest", [self] {
    if (ShopPanel* s = self.get()) s->Grant(true);
  });
}

void ShopPanel::AdDiamondsButtonOnclick() {
  if (adDiamondsButton.adCd > 0 || adDiamondsButton.adCount <= 0) return;
  engine::Ref<ShopPanel> self(this);
  UIServices::Current().PlayAd("shop:adDiamonds", [self] {
    if (ShopPanel* s = self.get()) s->Grant(false);
  });
}

// Pays out one finished ad, for the chest offer or the diamonds. The moment and the lowered count
// are saved before the reward is given, so the claim is already on record when the chest opens or
// the diamonds fly.
void ShopPanel::Grant(bool chest) {
  ShopAdButton& b = chest ? adChestButton : adDiamondsButton;
  const ShopAdRewardData& record = chest ? shopData.adChestReward : shopData.adDiamondsReward;
  if (b.adCd > 0 || b.adCount <= 0) return;  // the gate may answer late; the offer was taken since
  PlayerPrefs::SetString(chest ? PRODUCT_AD_CHEST_BUY_TIME : PRODUCT_AD_DIAMONDS_BUY_TIME, BinaryDateTime::NowText());
  b.adCount -= 1;
  PlayerPrefs::SetInt(chest ? PRODUCT_AD_CHEST_COUNT : PRODUCT_AD_DIAMONDS_COUNT, b.adCount);
  // After the last claim the offer waits for GetToNextDayDistanceTime instead of its usual adCD.
  b.adCd = b.adCount > 0 ? static_cast<float>(record.adCD)
                         : static_cast<float>(TimeManager::Instance()->GetToNextDayDistanceTime());
  if (chest) {
    ChestCtrl::Instance().OpenChest(ChestType::Free, nullptr);
  } else {
    const engine::Vector3 from = b.button ? b.button->transform()->position() : engine::Vector3{};
    UIServices::Current().FlyCoins(record.adReward, 10, from, "Diamond", "shop_ad", false);
  }
  WriteCount(b, record);
  // Reports how many claims are used: with 3 in the record and 2 left it sends 1.
  if (!chest)
    GameGAEvent::Event("Shop:Ad_Success_Diamonds_Count:" + std::to_string(record.adCount - b.adCount));
}

// Swaps the time against the count and the cost. Both ad buttons come through here, so the chest
// button wears the two adDiamonds sprites as well.
void ShopPanel::SetAdLook(ShopAdButton& b, bool cooling) {
  Show(b.timeText, cooling);
  Show(b.countText, !cooling);
  Show(b.costText, !cooling);
  if (engine::Image* img = b.button ? b.button->GetComponent<engine::Image>() : nullptr)
    img->SetSprite(cooling ? adDiamondsForbidden : adDiamondsNormal);
}

// The visibility of timeText doubles as the memory of the last state. The look therefore changes
// when a countdown starts and when it ends, not on each frame, and the red mark is lit once at the
// end.
void ShopPanel::AdButtonRecordTime(ShopAdButton& b) {
  if (b.adCd > 0) {
    b.adCd -= static_cast<float>(engine::Time::deltaTime());
    if (!Shown(b.timeText)) SetAdLook(b, true);
    parts::SetText(b.timeText.get(), TimeManager::GetTimeWithHours(b.adCd));
  } else if (Shown(b.timeText)) {
    SetAdLook(b, false);
    LightRedNode(true);
  }
}

void ShopPanel::Update() {
  // Until Init has run, the ad buttons have not been looked up and their waits are not restored.
  if (!init) return;
  AdButtonRecordTime(adChestButton);
  AdButtonRecordTime(adDiamondsButton);
  if (GM::developer && engine::Input::GetKeyDown(engine::KeyCode::P)) ShowPanel(false);
}

void ShopPanel::ShopButtonUpData() {
  if (!refreshShop) return;
  // Cleared first, so one request refills the counts once.
  refreshShop = false;
  PlayerPrefs::SetInt(PRODUCT_AD_CHEST_COUNT, shopData.adChestReward.adCount);
  PlayerPrefs::SetInt(PRODUCT_AD_DIAMONDS_COUNT, shopData.adDiamondsReward.adCount);
  adChestButton.adCount = PlayerPrefs::GetInt(PRODUCT_AD_CHEST_COUNT, shopData.adChestReward.adCount);
  adDiamondsButton.adCount = PlayerPrefs::GetInt(PRODUCT_AD_DIAMONDS_COUNT, shopData.adDiamondsReward.adCount);
  // The refill covers the saved counts, the fields and the labels. adCd is left alone, so a button
  // that is still cooling finishes its countdown before it can be claimed.
  WriteCount(adChestButton, shopData.adChestReward);
  WriteCount(adDiamondsButton, shopData.adDiamondsReward);
  Log::Debug("商店每日刷新");
}

void ShopPanel::ShowPanel(bool forceOpen) {
  if (!forceOpen && PanelStatus::IsPopUpShow()) return;
  // Tries again here in case the tables were missing at Start; after a successful run it returns
  // at once.
  Init();
  PanelStatus::IsPopUpShow(true, this);
  if (engine::GameObject* p = panel.get()) p->SetActive(true);
  // Stops a fit left from an earlier opening, so that a single one is pending.
  StopRoutine("Fit");
  StartRoutine(FitAfterStep(), "Fit");
}

engine::Routine ShopPanel::FitAfterStep() {
  // The heights are measured again after a fixed step, when the sections of a freshly shown window
  // have had time to take their sizes.
  co_await engine::WaitForFixedUpdate();
  SetProductPanelHeight();
}

void ShopPanel::ShowShopPanel(ShopProductType type, bool forceOpen) {
  if (!forceOpen && PanelStatus::IsPopUpShow()) return;
  ShowPanel(forceOpen);
  // The height comes before the rebuild below, and the rebuild before the section's position is
  // read; in another order the scroll would use old positions.
  SetProductPanelHeight();
  engine::RectTransform* list = parts::Rect(panel ? panel->transform() : nullptr, kProducts);
  if (!list) return;
  // A window shown this frame has not laid out its sections yet.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
  // A type outside these four gives no section, and the jump below is skipped.
  const char* section = type == ShopProductType::Chest      ? "Chest"
                        : type == ShopProductType::Diamonds ? "Diamonds"
                        : type == ShopProductType::Money    ? "Money"
                        : type == ShopProductType::Coin     ? "Coin"
                                                            : nullptr;
  // Sections hang below the list's top at negative y, so a section at -900 moves the list up to
  // 900.
  if (engine::RectTransform* s = section ? parts::Rect(list, section) : nullptr)
    list->SetAnchoredPosition({0, -s->anchoredPosition().y});
  // Backs off by 100 to leave space above the section: 900 becomes 800. A section near the top,
  // say at -50, would end at -50, and the next line sets that to 0.
  list->SetAnchoredPosition(list->anchoredPosition() + engine::Vector2(0, -100));
  if (list->anchoredPosition().y <= 0) list->SetAnchoredPosition({0, 0});
}

void ShopPanel::SetProductPanelHeight() {
  engine::RectTransform* list = parts::Rect(panel ? panel->transform() : nullptr, kProducts);
  if (!list) return;
  float height = 0;
  for (engine::Transform* child : list->children())
    if (engine::RectTransform* r = parts::Rect(child); r && child->gameObject()->activeSelf()) height += r->sizeDelta().y + 80;
  parts::SetHeight(list, height);
}

void ShopPanel::ShowLabel(ProductButton& b, const ProductBaseData& record) {
  // A record that is both gets the base price label, because that test comes first. With neither,
  // the label stays as the scene has it.
  const std::string* sprite = record.IsBasePrices() ? &basePrices : record.IsMostPopular() ? &mostPopular : nullptr;
  if (!sprite) return;
  parts::SetSprite(ButtonRoot(b), "BuyButtonMask/Label", *sprite);
  parts::Show(ButtonRoot(b), "BuyButtonMask/Label", true);
}

void ShopPanel::HideShopPanel() {
  if (engine::GameObject* p = panel.get()) p->SetActive(false);
  PanelStatus::IsPopUpShow(false, this);
  // The mark stays lit while either offer can still be claimed.
  if (adChestButton.adCd > 0 && adDiamondsButton.adCd > 0) LightRedNode(false);
}

void ShopPanel::LightRedNode(bool on) {
  // The hook is optional; without it the call does nothing.
  if (setShopRedNode) setShopRedNode(on);
}

// Hands the chest and its diamond price to ChestCtrl and spends nothing itself. False means the id
// is unknown; true means that the request was passed on, not that the chest was paid for.
bool ShopPanel::RewardChest(const std::string& productId) {
  auto it = std::find_if(chestButtons.begin(), chestButtons.end(),
                         [&](const ChestButton& b) { return b.productBaseData.productId == productId; });
  if (it == chestButtons.end()) return false;
  const std::string& name = it->productBaseData.productName;
  // The type is read from the product's name: "Rare" is looked for first, and a name with neither
  // word counts as Rare.
  const ChestType type = name.find("Rare") != std::string::npos   ? ChestType::Rare
                         : name.find("Epic") != std::string::npos ? ChestType::Epic
                                                                  : ChestType::Rare;
  ChestCtrl::Instance().OpenChestHasTip(type, ResourcesUsed(ResourcesType::Diamond, static_cast<int>(it->productBaseData.cost)),
                                         nullptr);
  return true;
}

// Opens the detail window of a time machine. At a charge of 120 a visitor and a reward of 50
// burials it offers 6000. The record is copied because the press handler outlives this call.
void ShopPanel::ShowTimeMachinePanel(const TimeMachineButton& button, const std::string& icon) {
  const ProductBaseData record = button.timeMachineData;
  const int64_t charge = VisitorCharge() * record.reward;  // fixed now, paid at the buy
  engine::Transform* plane = transform()->Find("TimeMachinePlane");
  if (!plane) return;
  plane->gameObject()->SetActive(true);
  parts::SetSprite(plane, "BGImage/CoffinImage", icon);
  parts::SetText(plane, "BGImage/BGImage/BlackBg/Text",
                 "Complete " + std::to_string(record.reward) + " burials and get the income immediately.");
  // The label and the payment share this one int, so the player gets the sum that was shown; the
  // upper limit is 2,147,483,647.
  const int paid = static_cast<int>(std::clamp<int64_t>(charge, 0, INT32_MAX));
  Fit(parts::Get<engine::Text>(plane, "BGImage/BGImage/BlackBgBottom/RewradText"), "+" + G::FormatNum(paid));
  Fit(parts::Get<engine::Text>(plane, "BGImage/BuyButton/CostText"), Amount(record.cost));
  engine::Ref<ShopPanel> self(this);
  parts::OnPress(plane, "BGImage/BuyButton", [self, record, paid] {
    ShopPanel* s = self.get();
    if (!s) return;
    // A cost of 0 skips UseDiamonds and goes straight to the payment. If the diamonds fall short
    // or are refused, the toast shows and the window stays open.
    const int cost = static_cast<int>(record.cost);
    UIServices& hub = UIServices::Current();
    // The diamonds go first; the money is paid only once the hub took them.
    if (cost > hub.GetCurResources(ResourcesType::Diamond) || (cost > 0 && !hub.UseDiamonds(cost, "shop_diamonds_exchange"))) {
      ToastManager::Show(kShort, 1.0f);
      return;
    }
    parts::Show(s->transform(), "TimeMachinePlane", false);
    hub.AddMoney(paid, "shop_diamonds_exchange", false);
    s->ShowMoneyFx();
    GameGAEvent::Event("Shop:Buy_Success:" + record.productId);
  });
  GameGAEvent::Event("Shop:Click:" + record.productId);
}

// Opens the detail window of a coin offer. Unlike the time machine, its press just checks the
// balance here and leaves the spending to RewardCoin.
void ShopPanel::ShowBuyCoinPanel(const CoinButton& button, const std::string& icon) {
  const ProductBaseData record = button.productBaseData;
  engine::Transform* plane = transform()->Find("CoinPlane");
  if (!plane) return;
  plane->gameObject()->SetActive(true);
  parts::SetSprite(plane, "BGImage/CoffinImage", icon);
  parts::SetText(plane, "BGImage/BGImage/BlackBg/Text", "Get " + std::to_string(record.reward) + " coins at once.");
  Fit(parts::Get<engine::Text>(plane, "BGImage/BGImage/BlackBgBottom/RewradText"), "+" + G::FormatNum(record.reward));
  Fit(parts::Get<engine::Text>(plane, "BGImage/BuyButton/CostText"), Amount(record.cost));
  engine::Ref<ShopPanel> self(this);
  // Held as a Ref because the button gives the start of the coins' flight and may be gone by the
  // time of the press.
  engine::Ref<engine::Button> from = button.button;
  parts::OnPress(plane, "BGImage/BuyButton", [self, record, from] {
    ShopPanel* s = self.get();
    if (!s) return;
    if (static_cast<int>(record.cost) > UIServices::Current().GetCurResources(ResourcesType::Diamond)) {
      ToastManager::Show(kShort, 1.0f);
      return;
    }
    parts::Show(s->transform(), "CoinPlane", false);
    // The window is closed by now, so a refusal inside RewardCoin shows its own toast and no
    // purchase is reported.
    if (s->RewardCoin(record.productId, from.get())) GameGAEvent::Event("Shop:Buy_Success:" + record.productId);
  });
  GameGAEvent::Event("Shop:Click:" + record.productId);
}

// Spends the diamonds and sends the coins, taking price and reward from the button whose id
// matches. False means an unknown id or refused diamonds, and in both cases no coins fly.
bool ShopPanel::RewardCoin(const std::string& productId, engine::Button* button) {
  auto it = std::find_if(coinButtons.begin(), coinButtons.end(),
                         [&](const CoinButton& b) { return b.productBaseData.productId == productId; });
  if (it == coinButtons.end()) return false;
  const int cost = static_cast<int>(it->productBaseData.cost);
  UIServices& hub = UIServices::Current();
  // The diamonds go first; the coins fly only once the hub took them.
  if (cost > 0 && !hub.UseDiamonds(cost, "shop_diamonds_exchange")) {
    ToastManager::Show(kShort, 1.0f);
    return false;
  }
  // Without a button the flight starts from a default Vector3, and the coins are still paid.
  const engine::Vector3 from = button ? button->transform()->position() : engine::Vector3{};
  const int reward = it->productBaseData.reward;
  hub.FlyCoins(reward, reward, from, "Coin", "shop_diamonds_exchange", true);
  return true;
}

void ShopPanel::ShowMoneyFx() { UIServices::Current().ShowHudMoneyBurst(); }
