/*
 * Fills a handbook bubble, pops it in and ends it either on a timer or on a tap. UpdateView stores
 * the type and ID that btnClick later uses to pick the tab and the entry. Ani starts both the
 * scale tween and the RemoveLater routine, and both ways out meet in Finish, where finished_ lets
 * the first one through and turns a second away.
 */
#include "managers/TipItem.h"

#include "config/G.h"
#include "config/GameData.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"
#include "managers/HandBookCtrl.h"
#include "managers/HandBookPanel.h"

namespace {
const Collectionmsg* Entry(const std::string& type, int id) {
  const GameData* gd = G::dc.gd.get();
  if (!gd) return nullptr;
  // Anything but "Customer" is looked up among the relics, so UpdateView filters other types out
  // before calling.
  const auto& dict = type == "Customer" ? gd->collectionCustomerDict : gd->collectionRelicsDict;
  auto it = dict.find(id);
  return it == dict.end() ? nullptr : it->second;
}
}  // namespace

void TipItem::Awake() {
  // Scale zero keeps the bubble invisible until Ani grows it to 1.
  transform()->SetLocalScale(engine::Vector3(0, 0, 0));
  if (engine::Button* b = Btn.get()) {
    engine::Ref<TipItem> self(this);
    b->onClick.AddListener([self] {
      if (self) self->btnClick();
    });
  }
}

void TipItem::UpdateView(const std::string& Type, int id) {
  btntype = Type;
  ID = id;
  if (Type != "Customer" && Type != "Relics") return;
  const Collectionmsg* entry = Entry(Type, id);
  // An unknown id leaves the path ending in "Icon_" and the name blank.
  const std::string icon = std::string(HandBookPanel::ResPath) + "Icon_" + (entry ? entry->icon : std::string());
  if (Type == "Customer") {
    if (engine::GameObject* bg = Jewelbg.get()) bg->SetActive(false);
    if (engine::Image* img = iconImg.get()) img->SetSprite(icon);
  } else {
    if (engine::Image* img = iconImg.get()) img->gameObject()->SetActive(false);
    if (engine::Image* img = JewelIconImg.get()) img->SetSprite(icon);
  }
  if (engine::Text* t = NameText.get()) t->SetText(entry ? entry->Name : std::string());
}

void TipItem::Ani() {
  engine::Tweens::Scale(transform(), 1.0f, kPopIn)->SetEase(engine::Ease::InOutBack);
  StartRoutine(RemoveLater(), "RemoveLater");
}

// With the default waittime of 5 the bubble goes 1 + 5 = 6 seconds after Ani.
engine::Routine TipItem::RemoveLater() {
  // The wait starts once the bubble has fully popped in.
  co_await engine::WaitForSeconds(kPopIn + waittime);
  Finish();
}

void TipItem::btnClick() {
  if (finished_) return;
  if (HandBookCtrl* book = owner.get()) {
    // The panel opens before its tab is chosen, and the tab is chosen before the scroll to the
    // entry.
    book->ShowPanel();
    if (HandBookPanel* panel = book->handBookPanel.get()) {
      if (btntype == "Customer") {
        panel->CustomerClick();
        panel->UpdateViewHight("Customer", ID);
      } else if (btntype == "Relics") {
        panel->RelicsClick();
        panel->UpdateViewHight("Relics", ID);
      }
    }
  }
  Finish();
}

void TipItem::Finish() {
  if (finished_) return;
  finished_ = true;
  StopAllRoutines();
  engine::Destroy(gameObject());
  if (HandBookCtrl* book = owner.get()) book->RemoveTip();
}
