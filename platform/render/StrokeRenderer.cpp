/*
 * Guards access to a line's points by index and supplies the constructors and destructors of the
 * stroke renderers.
 */
#include "platform/render/StrokeRenderer.h"

#include "platform/diagnostics/Log.h"

namespace Engine
{

StrokeRenderer::StrokeRenderer() = default;

StrokeRenderer::~StrokeRenderer() = default;

LineRenderer::LineRenderer() = default;

LineRenderer::~LineRenderer() = default;

// Shrinking drops points from the end and growing keeps the existing ones. Negative counts are
// caught before the cast, which would turn them into huge sizes.
void LineRenderer::SetPositionCount(int count) { _positions.resize(count > 0 ? static_cast<size_t>(count) : 0u); }

Vector3 LineRenderer::GetPosition(int index) const
{
    // With no points every index is refused, and the message then reads 0 to -1.
    if (index < 0 || index >= positionCount())
    {
        ENGINE_LOGF_ERROR("[LineRenderer] '{}': point {} is outside 0 to {}.", Name(), index, positionCount() - 1);
        return Vector3::zero();
    }
    return _positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position)
{
    if (index < 0 || index >= positionCount())
    {
        ENGINE_LOGF_ERROR("[LineRenderer] '{}': point {} is outside 0 to {}.", Name(), index, positionCount() - 1);
        return;
    }
    _positions[static_cast<size_t>(index)] = position;
}

TrailRenderer::TrailRenderer() = default;

TrailRenderer::~TrailRenderer() = default;

} // namespace Engine
