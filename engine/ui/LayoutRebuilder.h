#pragma once

namespace engine {

class RectTransform;

// Automatic layout: marks layout roots dirty and rebuilds them (see LayoutInterfaces.h).
class LayoutRebuilder {
 public:
  // Queues the outermost enclosing layout group (or the object itself if it controls its own
  // layout) for a rebuild before the next event delivery or draw. Ignored while a rebuild runs:
  // the rebuild already accounts for what it changes.
  static void MarkLayoutForRebuild(RectTransform* rt);
  // Rebuilds the layout of `root`'s subtree now (and every pending one).
  static void ForceRebuildLayoutImmediate(RectTransform* root);
  // One rebuild of a layout root: sizes bottom up, then placement top down, per axis.
  static void Rebuild(RectTransform* root);
};

}  // namespace engine
