/*
 * Gives the animation state names one spelling, so that code asking an Animator for a state and
 * the controller data meet on the same text. A changed string has to be changed in the controller
 * data too.
 */
#pragma once
// The animation state names of the characters' controllers (data/animation/Character.json).

struct AnimationName {
  static constexpr const char* Idle = "Idle";
  static constexpr const char* Work = "Work";
  static constexpr const char* Walk = "Walk";
  static constexpr const char* MakeUp = "MakeUp";
  static constexpr const char* Sit = "Sit";
  static constexpr const char* CrySit = "CrySit";
  static constexpr const char* CryStand = "CryStand";
  static constexpr const char* PromoteCar = "PromoteCar";
  static constexpr const char* Embrace = "Embrace";
  static constexpr const char* Digging = "Digging";
  static constexpr const char* LiftCoffinLeft = "LiftCoffinLeft";
  static constexpr const char* LiftCoffinRight = "LiftCoffinRight";
  static constexpr const char* LiftCoffinWalkLeft = "LiftCoffinWalkLeft";
  static constexpr const char* LiftCoffinWalkRight = "LiftCoffinWalkRight";
  // The one constant whose text differs from its name: the state is called "Fire".
  static constexpr const char* CremationFire = "Fire";
  static constexpr const char* Stroll = "Stroll";
};
