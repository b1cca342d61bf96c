#pragma once

// The property a curve show animation drives.
enum class AnimationType {
  AnchoredPosition = 0,  // x and y inside the parent rectangle
  Position = 1,          // world position
  LocalPositon = 2,
  LocalScale = 3,
  LocalRotation = 4,     // Euler angles
  Alpha = 5,             // the opacity of the element's image
};
