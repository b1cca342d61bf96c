/*
 * Both setters pick a label by kind or by room and hand it to Write, which formats and colours it;
 * a label that is not set is skipped.
 */
#include "ui/CapacityText.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"

void CapacityText::Write(engine::Text* text, int use, int max) {
  if (!text) return;
  // Two digits are a minimum: 3 of 12 gives "03/12" in white, 12 of 12 turns red, and 120 is
  // written in full. A maximum of 0 is red even with 0 in use.
  text->SetText(fmt::format("{:02}/{:02}", use, max));
  text->SetColor(use < max ? engine::Color::White() : engine::Color(1, 0, 0, 1));
}

void CapacityText::SetCapacityText(int use, int max, BuildType buildType) {
  engine::Text* text = nullptr;
  switch (buildType) {
    case BuildType::ParkingLot: text = parkingLotText.get(); break;
    case BuildType::Reception: text = receptionText.get(); break;
    case BuildType::Church: text = churchText.get(); break;
    case BuildType::Morgue: text = morgueText.get(); break;
    case BuildType::Cemetery: text = cemeteryText.get(); break;
    case BuildType::VipCemetery: text = vipCemeteryText.get(); break;
    case BuildType::StaffLounge: text = staffText.get(); break;
    default: return;
  }
  Write(text, use, max);
}

void CapacityText::SetCapacityBoneText(int use, int max, int index) {
  engine::Text* text = index == 1 ? bone_1.get() : bone_2.get();
  if (!text) return;
  text->gameObject()->SetActive(true);
  Write(text, use, max);
}
