#pragma once

// The roles a component plays in a layout pass. A pass over a layout root first asks every layout element for its
// horizontal sizes (children before parents), then lets every controller set horizontal positions and sizes
// (parents before children), then does the same vertically.

namespace Engine
{

/// Something that has sizes a layout group reads: minimum, preferred and flexible width and height (a negative
/// size means "not given"), and a priority among the elements of one object.
class ILayoutElement
{
public:
    virtual ~ILayoutElement() = default;
    /// Works out the horizontal sizes (children are done already).
    virtual void CalculateLayoutInputHorizontal() = 0;
    /// Works out the vertical sizes (children are done already; widths are set).
    virtual void CalculateLayoutInputVertical() = 0;
    /// Smallest width.
    virtual float minWidth() const = 0;
    /// Width wanted when there is room.
    virtual float preferredWidth() const = 0;
    /// Share of the width left over.
    virtual float flexibleWidth() const = 0;
    /// Smallest height.
    virtual float minHeight() const = 0;
    /// Height wanted when there is room.
    virtual float preferredHeight() const = 0;
    /// Share of the height left over.
    virtual float flexibleHeight() const = 0;
    /// Among the elements of one object the highest priority that gives a size wins.
    virtual int layoutPriority() const = 0;
};

/// A layout element that gives only preferred sizes, from what it shows: no minimum, not flexible, priority 0
/// (images and texts).
class PreferredSizeLayoutElement : public ILayoutElement
{
public:
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.0f; }
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }
};

/// Something that places or sizes rectangles in a layout pass.
class ILayoutController
{
public:
    virtual ~ILayoutController() = default;
    /// Sets horizontal positions and sizes.
    virtual void SetLayoutHorizontal() = 0;
    /// Sets vertical positions and sizes.
    virtual void SetLayoutVertical() = 0;
};

/// A controller that lays out the children of its rectangle.
class ILayoutGroup : public ILayoutController
{
};

/// A controller that sizes its own rectangle; it runs before the other controllers of its object.
class ILayoutSelfController : public ILayoutController
{
};

/// Something that can take its object out of its parent's layout.
class ILayoutIgnorer
{
public:
    virtual ~ILayoutIgnorer() = default;
    /// True to be left out of the parent's layout group.
    virtual bool ignoreLayout() const = 0;
};

} // namespace Engine
