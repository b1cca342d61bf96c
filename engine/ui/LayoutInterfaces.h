#pragma once
// The roles a UI component plays in automatic layout. A layout rebuild first asks every
// element below the layout root for its sizes (children before parents), then lets the
// controllers set sizes and positions (parents before children); the horizontal axis is done
// completely before the vertical one, so heights may depend on widths (wrapped text).

namespace engine {

// Something with minimum, preferred and flexible sizes. A negative value means "no opinion";
// among the elements of one object the highest layoutPriority with an opinion wins.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return -1; }
  virtual float preferredWidth() const { return -1; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return -1; }
  virtual float preferredHeight() const { return -1; }
  virtual float flexibleHeight() const { return -1; }
  virtual int layoutPriority() const { return 0; }
};

// Something that sets rectangles during a layout rebuild.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

// A controller of its children's rectangles (layout groups).
class ILayoutGroup : public ILayoutController {};

// A controller of its own rectangle (size fitters); runs before the object's other controllers.
class ILayoutSelfController : public ILayoutController {};

// An element that layout groups may be told to leave alone.
class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
