#pragma once
// Which modal layer of the play screen is open: some pop-up panel, or the facility upgrade
// panel. Panels raise and clear the flags themselves; a few places read them so as not to stack
// a second panel, a tip or a camera move on top of an open one. Plain flags, not counters: one
// panel's close clears the pop-up flag even if another raised it too. They live for the whole
// process, across scene changes.
class PanelStatus {
 public:
  PanelStatus() = delete;

  inline static bool IsUpgradePanelShow = false;

  static bool IsPopUpShow() { return isPopUpShow; }
  // Raising it while the upgrade panel is open closes that panel first (event 202 with true,
  // delivered at once), then stores the flag.
  static void IsPopUpShow(bool value);
  // How often the pop-up flag was cleared: a panel opened over another tells by it whether the
  // one below closed in the meantime.
  static unsigned Clears() { return clears; }

 private:
  inline static bool isPopUpShow = false;
  inline static unsigned clears = 0;
};
