#pragma once

namespace varnholm::layout {

/// A component that tells layouts how big its object wants to be. A negative value means "no
/// opinion"; among several components the highest priority with an opinion wins.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    /// Horizontal inputs are computed children first, before any width is set.
    virtual void CalculateLayoutInputHorizontal() {}
    /// Vertical inputs are computed children first, after all widths were set.
    virtual void CalculateLayoutInputVertical() {}
    virtual double MinWidth() const { return -1; }
    virtual double PreferredWidth() const { return -1; }
    virtual double FlexibleWidth() const { return -1; }
    virtual double MinHeight() const { return -1; }
    virtual double PreferredHeight() const { return -1; }
    virtual double FlexibleHeight() const { return -1; }
    virtual int LayoutPriority() const { return 0; }
};

/// A component that sets rectangles: its children's (a layout group) or its own (a fitter).
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

/// A controller that sets only its own rectangle; it runs before the groups on the same object.
class ILayoutSelfController : public ILayoutController {};

/// Marks a child that layout groups leave out.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

}  // namespace varnholm::layout
