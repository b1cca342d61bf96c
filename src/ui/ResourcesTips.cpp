/*
 * Runs a dialog that offers to cover missing resources by paying in another kind. ShowTips stores
 * the offer and callback, Measure splits each need into what is missing and what can be taken, and
 * ShowAmounts displays the result. A confirm measures again, charges the price, then takes the
 * held amounts, and runs the callback only if all of that succeeded. CloseBtnOnClick drops the
 * whole offer.
 */
#include "ui/ResourcesTips.h"

#include <algorithm>
#include <climits>

#include "config/G.h"
#include "engine/platform/Log.h"
#include "ui/Icons.h"
#include "ui/ToastManager.h"
#include "core/UIServices.h"

engine::Ref<ResourcesTips> ResourcesTips::tips;

namespace {
int DiamondsPerMissing(ResourcesType) {
  // Coins are the only kind the dialog converts.
  return G::dc.gd ? G::dc.gd->diamondsValue.coin : DiamondsValue{}.coin;
}
int ClampToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }
}  // namespace

void ResourcesTips::Start() {
  if (tipsObj) tipsObj->SetActive(false);
  if (maskObj) maskObj->SetActive(false);
  engine::Ref<ResourcesTips> self(this);
  if (usedBtn)
    usedBtn->onClick.AddListener([self] {
      if (self) self->UsedBtnOnClick();
    });
  if (closeBtn)
    closeBtn->onClick.AddListener([self] {
      if (self) self->CloseBtnOnClick();
    });
  // The first dialog to start keeps this place, and OnDestroy clears it only for its owner.
  if (!tips) tips = this;
}

void ResourcesTips::OnDestroy() {
  if (tips == this) tips.reset();
}

// Works out each need from the current balance. Needing 100 with 30 held gives missing 70 and take
// 30; at 2 diamonds each the price is 140. False means a negative balance, and then needs and
// price are only partly filled in.
bool ResourcesTips::Measure(std::vector<Need>& needs, long long& price) const {
  price = 0;
  const ResourcesType priceType = curUsed ? curUsed->resourceType : ResourcesType::None;
  for (Need& n : needs) {
    const int current = UIServices::Current().GetCurResources(n.type);
    if (current < 0) {
      engine::Log::Error("数据出错，请检查！");
      return false;
    }
    n.missing = std::max(0, n.amount - current);
    n.take = std::min(current, n.amount);
    if (priceType == ResourcesType::Diamond)
      price += static_cast<long long>(n.missing) * DiamondsPerMissing(n.type);
  }
  return true;
}

void ResourcesTips::ShowAmounts(const std::vector<Need>& needs, long long price) {
  for (const Need& n : needs)
    for (const ResourcesIcon& slot : needResources)
      if (slot.resourcesType == n.type && slot.iconObj) {
        slot.iconObj->SetActive(true);
        // Shows the missing part, not the full need.
        if (auto* text = slot.iconObj->GetComponentInChildren<engine::Text>(true))
          text->SetText(G::FormatNum(n.missing));
      }
  if (countText) countText->SetText(G::FormatNum(ClampToInt(price)));
  if (curUsed) curUsed->useValue = ClampToInt(price);
  // Kept unclamped for the comparison in UsedBtnOnClick. With the clamped value, a price above
  // INT_MAX would seem dearer at every press and never reach the refusal.
  shownPrice_ = price;
  tranformUsed.clear();
  for (const Need& n : needs) tranformUsed.emplace_back(n.type, n.take);
}

void ResourcesTips::ShowTips(std::function<void()> usedCallback, ResourcesType replaceTyoe, const std::string& tipsStr,
                             std::vector<ResourcesUsed> needUsed) {
  // Set before Measure, which reads the price kind from it.
  curUsed = ResourcesUsed(replaceTyoe, 0);
  curBtnCallback = std::move(usedCallback);
  if (tipsText) tipsText->SetText(tipsStr);
  Icons::ShowIcon(resourcesIcons, replaceTyoe);

  needs_.clear();
  for (const ResourcesUsed& entry : needUsed) {
    for (const ResourcesIcon& slot : needResources)
      if (slot.iconObj) slot.iconObj->SetActive(false);
    const bool hasSlot = std::any_of(needResources.begin(), needResources.end(),
                                     [&](const ResourcesIcon& s) { return s.resourcesType == entry.resourceType; });
    // A kind without a slot is left out, so it is neither priced nor taken.
    if (!hasSlot) continue;
    // The dialog still opens; the confirm refuses later if anything is missing.
    if (replaceTyoe != ResourcesType::Diamond)
      engine::Log::Error("不存在该资源类型({})的转换!", static_cast<int>(replaceTyoe));
    needs_.push_back({entry.resourceType, entry.useValue, 0, 0});
  }
  long long price = 0;
  if (!Measure(needs_, price)) {
    CloseBtnOnClick();
    return;
  }
  ShowAmounts(needs_, price);
  if (tipsObj) tipsObj->SetActive(true);
  if (maskObj) maskObj->SetActive(true);
}

void ResourcesTips::UsedBtnOnClick() {
  if (!curUsed) return;
  const ResourcesType priceType = curUsed->resourceType;
  // The balances may have moved since the dialog opened: the shortfall is worked out again.
  std::vector<Need> needs = needs_;
  // Measured on a copy, so needs_ keeps the amounts first asked for.
  long long price = 0;
  if (!Measure(needs, price)) return;
  const bool unconverted = priceType != ResourcesType::Diamond &&
                           std::any_of(needs.begin(), needs.end(), [](const Need& n) { return n.missing > 0; });
  if (unconverted) {
    engine::Log::Error("不存在该资源类型({})的转换!", static_cast<int>(priceType));
    return;
  }
  // A lower price goes through without asking: after showing 140, a price of 100 is charged at
  // once, while 180 is shown first.
  if (price > shownPrice_) {
    // Dearer than what the player agreed to: show the new price and wait for another confirm.
    ShowAmounts(needs, price);
    return;
  }
  UIServices& services = UIServices::Current();
  // The INT_MAX test comes first, so the cast cannot overflow. A price of 0 spends nothing.
  // Failing here needs no refund, as nothing has been taken yet.
  if (price > INT_MAX || (price > 0 && !services.UseResources(priceType, static_cast<int>(price), kChannel))) {
    ToastManager::Show("Not enough resources :(", 1, priceType);
    return;
  }
  for (size_t i = 0; i < needs.size(); ++i) {
    if (needs[i].take <= 0) continue;
    if (!services.UseResources(needs[i].type, needs[i].take, kChannel)) {
      engine::Log::Error("ResourcesTips::UsedBtnOnClick->资源使用出问题！");
      // Passes i as the number of entries already handled: a failure at index 2 gives back the
      // price and entries 0 and 1.
      Refund(priceType, price, needs, i);
      return;
    }
  }
  // Copied because closing clears curBtnCallback. Closing comes first, so a callback that opens
  // the dialog again does not have it shut behind it.
  if (std::function<void()> callback = curBtnCallback) {
    CloseBtnOnClick();
    callback();
  } else {
    CloseBtnOnClick();
  }
}

// Gives back the price and the first `taken` entries. A failed return is logged and the rest still
// goes on; the price fits an int, as the caller has checked.
void ResourcesTips::Refund(ResourcesType priceType, long long price, const std::vector<Need>& needs, size_t taken) {
  UIServices& services = UIServices::Current();
  if (price > 0 && !services.AddResources(priceType, static_cast<int>(price)))
    engine::Log::Error("ResourcesTips: {} of kind {} could not be given back", price, static_cast<int>(priceType));
  for (size_t i = 0; i < taken; ++i)
    if (needs[i].take > 0 && !services.AddResources(needs[i].type, needs[i].take))
      engine::Log::Error("ResourcesTips: {} of kind {} could not be given back", needs[i].take,
                         static_cast<int>(needs[i].type));
}

// Also empties curUsed, so a confirm after closing does nothing.
void ResourcesTips::CloseBtnOnClick() {
  tranformUsed.clear();
  needs_.clear();
  shownPrice_ = 0;
  curUsed.reset();
  curBtnCallback = nullptr;
  if (tipsObj) tipsObj->SetActive(false);
  if (maskObj) maskObj->SetActive(false);
}
