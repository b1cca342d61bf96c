#pragma once
// One world's card on the world map: its picture, name and description, the stars that open it,
// and once open the stars earned there and a button that takes the player to it. The card of the
// world being played is marked and has no button.
#include <string>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class WorldSelecteItem : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> nameText, descText;
  engine::Ref<engine::Text> unlockText;  // the stars needed
  engine::Ref<engine::GameObject> lockObj;   // the locked face
  engine::Ref<engine::GameObject> starObjs;  // the star row, shown when open
  engine::Ref<engine::Transform> showStar;   // one child per star slot, in order
  engine::Ref<engine::GameObject> hereTip;   // marks the world being played
  engine::Ref<engine::Button> selecteBtn;
  // The world being played, or a switch already asked from this card.
  bool m_bIsSelect = false;
  int m_iWorldTag = 0;  // sent with the switch
  int m_iNeedStar = 0;
  int m_iID = 0;

  int ID() const { return m_iID; }

  void InitValue(int worldId, const std::string& iconPath, const std::string& name, const std::string& desc,
                 int needStar, bool select);
  // allStar: the stars of every world together; curStar: this world's own.
  void UpdateStatus(int allStar, int curStar);
  void SelecteBtnOnClick();
  bool IsOpen(int allStar) const { return allStar >= m_iNeedStar || m_bIsSelect; }

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(WorldSelecteItem, icon),      SW_FIELD(WorldSelecteItem, nameText),
                      SW_FIELD(WorldSelecteItem, descText),  SW_FIELD(WorldSelecteItem, unlockText),
                      SW_FIELD(WorldSelecteItem, lockObj),   SW_FIELD(WorldSelecteItem, starObjs),
                      SW_FIELD(WorldSelecteItem, showStar),  SW_FIELD(WorldSelecteItem, hereTip),
                      SW_FIELD(WorldSelecteItem, selecteBtn)};
  }

 protected:
  void OnDestroy() override;

 private:
  int selectListener_ = 0;  // 0: not bound
};
