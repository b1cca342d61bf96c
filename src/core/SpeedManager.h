#pragma once

// The scene-wide speed factors; they live for the process, no scene load resets them.
class SpeedManager {
 public:
  SpeedManager() = delete;
  // Walking, driving and animation speed of every person and vehicle; 0 freezes them.
  inline static float ActorSpeed = 1.0f;
  // How fast service countdowns run down (reception, morgue, memorial, cemetery, ...).
  inline static float serviceSpeed = 1.0f;

  static void DebugAll();
};
