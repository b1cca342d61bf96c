#pragma once
// The publisher SDK's answer codes and the result records of its callback message.
#include <string>
#include <tuple>

#include "engine/data/Record.h"

enum class ZorvikSDKEvent {
  Init = 0,
  Login = 1,
  RewardAd = 2,
  FullVideoAd = 3,
  Foreground = 7,
  Link = 8,
  Logout = 9,
  RemoteDataSave = 10,
  RemoteDataRead = 11,
  RequestReview = 12,
  AbtestConfig = 13,
  SocialInvite = 14,
  SocialInviteCount = 15,
  SocialInviteReward = 16,
  LeaderboardQuery = 17,
  GetTime = 18,
};

struct ZorvikInitData {
  int ret = 0;  // 1: the SDK started
  std::string msg;
  static constexpr auto Fields() { return std::tuple{SW_FIELD(ZorvikInitData, ret), SW_FIELD(ZorvikInitData, msg)}; }
};

struct ZorvikLoginData {
  int ret = 0;  // 1: logged in
  static constexpr auto Fields() { return std::tuple{SW_FIELD(ZorvikLoginData, ret)}; }
};

struct ZorvikRewardadData {
  int ret = 0;  // 1: watched to the end, reward earned
  std::string msg;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(ZorvikRewardadData, ret), SW_FIELD(ZorvikRewardadData, msg)};
  }
};
