#pragma once
// Shared set-up of the configuration tests: a fresh engine and fresh process-wide state.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/G.h"
#include "core/TimeManager.h"
#include "engine/core/Engine.h"
#include "facilities/arrivals/Vault.h"
#include "hub/HubComponents.h"
#include "facilities/final_rest/Cemetery.h"
#include "upgrades/UnlockManager.h"

inline void ResetConfigState() {
  G::dc.gd.reset();
  G::dc.gameDataId = 0;
  UnlockManager::isInit = false;
  UnlockManager::unlockDataDict.clear();
  Cemetery::VIPnumber = 0;
  Vault::gratuityCoefficient_A = 1.0f;
  Vault::gratuityCoefficient_B = 1.0f;
  TimeManager::isFirstLogin = false;
  // The tables reach the facilities through the links the hub connects at start.
  HubComponents::ConnectLinks();
}

inline std::filesystem::path ConfigFixture(const std::string& name) {
  return std::filesystem::path(STILLWATER_TEST_FIXTURES) / "config" / name;
}

class ConfigTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetConfigState(); }
  void TearDown() override { ResetConfigState(); }
  engine::Engine engine_;
};
