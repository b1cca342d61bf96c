/*
 * Forwards each frame's update to DeliverDue on the shared DesktopZorvikSDK instance.
 */
#include "services/ZorvikCallbackPump.h"

#include "services/DesktopZorvikSDK.h"

void ZorvikCallbackPump::Update() { DesktopZorvikSDK::getInstance().DeliverDue(); }
