#pragma once

#include "platform/math/Color.h"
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

/// Draws a line through points in the world.
class LineRenderer final : public StrokeRenderer
{
public:
    LineRenderer();
    ~LineRenderer() override;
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
