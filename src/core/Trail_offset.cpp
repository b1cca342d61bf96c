/*
 * Adds the distance moved since the last frame to offsetSize and scales the total into _offset_U.
 */
#include "core/Trail_offset.h"

#include "engine/core/Transform.h"

// Without this the first Update would count the way from the world origin as travel.
void Trail_offset::Start() { lowpos = transform()->position(); }

void Trail_offset::Update() {
  poslow = lowpos;
  lowpos = posnew = transform()->position();
  dis = glm::distance(poslow, posnew);
  offsetSize += dis;
  _offset_U = offsetSize * offset;
}
