#pragma once
// The application object: lives for the whole process, measures play time (today's and the
// total, whole seconds) while the game has focus, keeps both in the preference store when focus
// goes, schedules the reminders then, and reports the retention day once the game scene runs.
#include <cstdint>
#include <string>

#include "core/SingletonAutoMono.h"
#include "engine/core/Routine.h"

class App : public SingletonAutoMono<App> {
 public:
  int64_t loginTime = 0;     // epoch ms of the last focus gain or load: the play clock's base
  int64_t sumDayTimeMS = 0;  // today's play time, seconds (despite the name)
  int64_t sumAllTimeMS = 0;  // total play time, seconds
  bool FocusStatus = true;
  bool IsStart = false;
  int64_t m_startAllTime = 0;  // total play time saved before loginTime, seconds
  int64_t m_startDayTime = 0;  // today's play time saved before loginTime, seconds
  float notificationTimer = 1;
  float notificationDuration = 1;
  bool IsOnGameScene = false;
  bool InTargetArea = false;
  int64_t firstLoginTime = 0;  // the first-login moment, local wall time in ms since 1970

  void AppStart();
  void AppResetStart();
  void LoadTime();
  void SendLoadStartMessage();
  void OnGameScene() { IsOnGameScene = true; }
  void UpdateGameTime();
  void NotificationMsgs();

  // Stops the game with an error: the message is logged and the process ends with `status`.
  static void Fatal(const std::string& message, int status = 1);
  // 0 unless Fatal was called.
  static int exitStatus() { return exitStatus_; }
  static void ResetExitStatus() { exitStatus_ = 0; }

  void Update() override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationQuit() override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine SendToday();
  void FocusGained();
  void FocusLost();
  inline static int exitStatus_ = 0;
};
