#pragma once
// The start-up component of the first scene: starts the play clock, stamps the first-login,
// login and day-login times, starts analytics and the publisher SDK, and counts the logins.
#include "engine/core/Component.h"

class Prepare : public engine::Behaviour {
 public:
  // The start-up screen loads the game scene only while this is true.
  inline static bool IsCanLoadScene = true;

  void FirstLoginMark();
  void LoginMark();
  void DayLogin();
  void LoginCount();

 protected:
  void Start() override;
};
