// The game library; its subsystems register here as they arrive.
namespace stillwater {
int GameModuleVersion() { return 1; }
}  // namespace stillwater
