#pragma once
// Makes the component types that the world scenes are authored with readable from scene data:
// the hub, the registry, the camera rig, the HUD's parts and the facilities. Runs before the
// first scene load (a registration in a source file of the game library alone would be dropped
// by the linker when nothing else refers to that file).
class HubComponents {
 public:
  static void Register();
  // The lists, one to a source file: a list's reflection is heavy to compile, so none is long.
  static void RegisterHub();
  static void RegisterFacilities();
  static void RegisterOffers();
  static void RegisterPanels();
  static void RegisterDevTools();
  // Fills the links through which the tables reach the facilities that keep their values.
  static void ConnectLinks();
};
