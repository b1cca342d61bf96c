#pragma once

// What a camera request (event 105) asks for: the building whose facility frames the view, the
// unit (or the building itself) and the purpose (a CameraFocusPurpose value or a unit data id).
struct UpdateCanmeraMsg {
  int updateTag = 0;
  int param1 = 0;
  int param2 = 0;
  UpdateCanmeraMsg() = default;
  UpdateCanmeraMsg(int tag, int p1, int p2) : updateTag(tag), param1(p1), param2(p2) {}
};
