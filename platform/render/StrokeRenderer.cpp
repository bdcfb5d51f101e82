#include "platform/render/StrokeRenderer.h"

namespace Engine
{

StrokeRenderer::StrokeRenderer() = default;

StrokeRenderer::~StrokeRenderer() = default;

LineRenderer::LineRenderer() = default;

LineRenderer::~LineRenderer() = default;

TrailRenderer::TrailRenderer() = default;

TrailRenderer::~TrailRenderer() = default;

} // namespace Engine
