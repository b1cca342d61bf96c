#pragma once
// Makes the component types that the loading scene, the game scenes' loading screens and the
// start-up services are authored with readable from scene data. Runs before the first scene
// load (a registration in a source file of the game library alone would be dropped by the
// linker when nothing else refers to that file).
class StartupComponents {
 public:
  static void Register();
};
