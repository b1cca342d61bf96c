/*
 * Hands the developer panel, the test components and the movement helpers to RegisterAll, so that
 * scenes holding them can be read.
 */
#include "devtools/GMPanel.h"
#include "devtools/PathShow.h"
#include "devtools/Player.h"
#include "devtools/PlayerMove.h"
#include "devtools/ThirdPlayerMove.h"
#include "devtools/btnTest.h"
#include "hub/HubComponents.h"
#include "hub/RegisterAll.h"
#include "services/GoogleTest.h"

void HubComponents::RegisterDevTools() {
  RegisterAll<GMPanel, GoogleTest, btnTest, Player, PlayerMove, ThirdPlayerMove, PathShow>();
}
