#pragma once

// Names the interface's and the visual effects' components for scene data and connects the
// start-up's links to the toast and the pop-up flag. Call once at start, before the loading
// scene loads (again after the links were reset).
class UIComponents {
 public:
  UIComponents() = delete;
  static void Register();
  // The lists, one to a source file, so that none is heavy to compile.
  static void RegisterWidgets();
  static void RegisterPanels();
};
