/*
 * Works out a scale factor, constant or from the screen size, and hands it to the canvas on the
 * same object. This happens on enabling and again in the canvas update, just before the root
 * canvas is placed, so that the placement uses the new factor. Disabling puts the canvas back to
 * 1. Numbers read from assets go through the same setters as those set from code.
 */
#include "platform/ui/CanvasScaler.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Log.h"
#include "platform/math/Mathf.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{
// Lower bound of both reference components, which ScaleFactorFor divides by; zero and negative
// input is raised to it.
constexpr float kSmallestReference = 0.00001f;
}

void CanvasScaler::SetScaleFactor(float factor)
{
    if (!std::isfinite(factor) || factor <= 0.0f)
    {
        ENGINE_LOGF_ERROR("[CanvasScaler] A scale factor must be finite and above zero, not {}", factor);
        return;
    }
    _scaleFactor = factor;
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution)
{
    if (!std::isfinite(resolution.x) || !std::isfinite(resolution.y))
    {
        ENGINE_LOG_ERROR("[CanvasScaler] A reference resolution must be finite");
        return;
    }
    _referenceResolution =
        Vector2(std::max(resolution.x, kSmallestReference), std::max(resolution.y, kSmallestReference));
}

void CanvasScaler::SetMatchWidthOrHeight(float value)
{
    _matchWidthOrHeight = std::isnan(value) ? 0.0f : Mathf::Clamp01(value);
}

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const
{
    if (_uiScaleMode == ScaleMode::ConstantPixelSize)
        return _scaleFactor;
    // For 1600 x 900 against 800 x 600 the scales are 2 and 1.5: Expand takes 1.5, Shrink takes 2,
    // and a match of 0.5 gives about 1.73.
    const float widthScale = screenSize.x / _referenceResolution.x;
    const float heightScale = screenSize.y / _referenceResolution.y;
    float scale = 1.0f;
    switch (_screenMatchMode)
    {
    case ScreenMatchMode::MatchWidthOrHeight:
        // Blending the logarithms keeps a 2x wider and 2x lower screen at scale 1 when weighed evenly.
        scale = std::exp2(Mathf::Lerp(std::log2(widthScale), std::log2(heightScale), _matchWidthOrHeight));
        break;
    case ScreenMatchMode::Expand:
        scale = std::min(widthScale, heightScale);
        break;
    case ScreenMatchMode::Shrink:
        scale = std::max(widthScale, heightScale);
        break;
    }
    // A screen of zero width or height can lead to 0 or NaN here; 1 is returned then, a factor the
    // canvas accepts.
    return std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
}

void CanvasScaler::Handle()
{
    Ptr<Canvas> canvas = GetComponent<Canvas>();
    // A nested canvas keeps its factor, since the canvas update places root canvases only.
    if (!Engine::IsAlive(canvas) || !canvas->isRootCanvas())
        return;
    canvas->SetScaleFactor(
        ScaleFactorFor(Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()))));
}

void CanvasScaler::OnEnable() { Handle(); }

void CanvasScaler::OnDisable()
{
    if (Ptr<Canvas> canvas = GetComponent<Canvas>(); Engine::IsAlive(canvas))
        canvas->SetScaleFactor(1.0f);
}

void CanvasScaler::ReadFields(const Json& fields, AssetLoadContext& context)
{
    context.Read(fields, "uiScaleMode", _uiScaleMode, AssetLoadContext::OutOfRange::FailsAssetOutOfRange);
    float factor = _scaleFactor;
    // The setter logs a value it refuses, and the current one stays.
    if (context.Read(fields, "scaleFactor", factor))
        SetScaleFactor(factor);
    Vector2 resolution = _referenceResolution;
    if (context.Read(fields, "referenceResolution", resolution))
        SetReferenceResolution(resolution);
    context.Read(fields, "screenMatchMode", _screenMatchMode, AssetLoadContext::OutOfRange::FailsAssetOutOfRange);
    float match = _matchWidthOrHeight;
    if (context.Read(fields, "matchWidthOrHeight", match))
        SetMatchWidthOrHeight(match);
}

} // namespace Engine
