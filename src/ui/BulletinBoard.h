#pragma once
// One countdown board of the world-space overlay: its parts, its price and how it is skipped.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BuildType.h"
#include "config/ConfigRecords.h"

struct BulletinBoard {
  engine::Ref<engine::GameObject> model;
  engine::Ref<engine::Button> resetButton;        // the board itself: a tap asks to skip
  engine::Ref<engine::Button> showAdImageButton;  // the switch that asks for a free skip
  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::Text> costText;             // its parent is the price group
  engine::Ref<engine::Image> adImage;             // a free skip was asked for
  engine::Ref<engine::GameObject> tickets;        // stays hidden
  engine::Ref<engine::GameObject> freeText;       // the skip is free
  float timeMax = 0;
  int originalCost = 0;
  int cost = 0;

  // How the board was made.
  std::function<void()> action;
  BuildType buildType = BuildType::ParkingLot;
  std::string placement;
  std::string channel;
  bool isCanPlayAd = false;
  CDTime* cd = nullptr;  // one of the overlay's cooldowns
};
