#pragma once
#include <cstddef>
#include <vector>

// Which modal layer of the play screen is open: some pop-up panel, or the facility upgrade
// panel. Panels raise and clear the flags themselves; a few places read them so as not to stack
// a second panel, a tip or a camera move on top of an open one. The pop-up flag is held by each
// panel that raised it, so panels stacked on one another keep it raised until the last closes.
// They live for the whole process, across scene changes.
class PanelStatus {
 public:
  PanelStatus() = delete;

  inline static bool IsUpgradePanelShow = false;

  static bool IsPopUpShow() { return !holders.empty(); }
  // Raising it while the upgrade panel is open closes that panel first (event 202 with true,
  // delivered at once), then stores the flag. A panel raises and clears its own hold; a clear
  // without a panel (a scene's start) lets go of every hold.
  static void IsPopUpShow(bool value, const void* panel);
  static void IsPopUpShow(bool value);
  static size_t OpenPanels() { return holders.size(); }
  // How often the pop-up flag was cleared: a panel opened over another tells by it whether the
  // one below closed in the meantime.
  static unsigned Clears() { return clears; }

 private:
  inline static std::vector<const void*> holders;
  inline static unsigned clears = 0;
};
