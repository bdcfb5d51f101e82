#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"

namespace Engine
{

/// What line and trail renderers share: a width and a colour at the start and at the end of the stroke.
class StrokeRenderer : public Renderer
{
public:
    ~StrokeRenderer() override;

    /// Width at the start (default 1).
    float startWidth() const { return _startWidth; }
    /// Sets the start width.
    void SetStartWidth(float width) { _startWidth = width; }
    /// Width at the end (default 1).
    float endWidth() const { return _endWidth; }
    /// Sets the end width.
    void SetEndWidth(float width) { _endWidth = width; }
    /// Colour at the start (default white).
    Color startColor() const { return _startColor; }
    /// Sets the start colour.
    void SetStartColor(Color color) { _startColor = color; }
    /// Colour at the end (default white).
    Color endColor() const { return _endColor; }
    /// Sets the end colour.
    void SetEndColor(Color color) { _endColor = color; }

protected:
    StrokeRenderer();

private:
    float _startWidth = 1.0f;
    float _endWidth = 1.0f;
    Color _startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color _endColor{1.0f, 1.0f, 1.0f, 1.0f};
};

/// Draws a line through points (by default two: the origin and (0, 0, 1)), in the world or in its object's space.
class LineRenderer final : public StrokeRenderer
{
public:
    LineRenderer();
    ~LineRenderer() override;

    /// Number of points.
    int positionCount() const { return static_cast<int>(_positions.size()); }
    /// Sets the number of points (negative counts as 0); added points are at the origin.
    void SetPositionCount(int count);
    /// Point `index`; the origin, with an error logged, outside 0 … positionCount - 1.
    Vector3 GetPosition(int index) const;
    /// Moves point `index`; refused with an error outside 0 … positionCount - 1.
    void SetPosition(int index, Vector3 position);
    /// True when the points are world positions (default), false for positions in the object's space.
    bool useWorldSpace() const { return _useWorldSpace; }
    /// Sets the space of the points.
    void SetUseWorldSpace(bool value) { _useWorldSpace = value; }

private:
    std::vector<Vector3> _positions{Vector3::zero(), Vector3(0.0f, 0.0f, 1.0f)};
    bool _useWorldSpace = true;
};

/// Draws a fading trail behind its moving object while it emits.
class TrailRenderer final : public StrokeRenderer
{
public:
    TrailRenderer();
    ~TrailRenderer() override;

    /// Seconds a trail point lives (default 5).
    float time() const { return _time; }
    /// Sets the lifetime of trail points.
    void SetTime(float seconds) { _time = seconds; }
    /// True while new trail points are added (default true).
    bool emitting() const { return _emitting; }
    /// Starts or stops adding trail points.
    void SetEmitting(bool value) { _emitting = value; }

private:
    float _time = 5.0f;
    bool _emitting = true;
};

} // namespace Engine
