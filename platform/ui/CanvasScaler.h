#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/math/Vector2.h"
#include "platform/object/EnumRange.h"
#include "platform/ui/UIBehaviour.h"

namespace Engine
{

class Canvas;

/// Sets the scale factor of the root canvas on its object, in the frame's canvas update, from a constant or from
/// the screen size compared with a reference resolution.
class CanvasScaler final : public UIBehaviour, public IAssetFieldReader
{
public:
    /// How the scale factor is found.
    enum class ScaleMode
    {
        /// `scaleFactor` as set.
        ConstantPixelSize = 0,
        /// The screen size against `referenceResolution`, by `screenMatchMode`.
        ScaleWithScreenSize = 1,
    };
    /// How width and height are weighed when they scale differently.
    enum class ScreenMatchMode
    {
        /// Between width (0) and height (1) by `matchWidthOrHeight`, on a logarithmic scale.
        MatchWidthOrHeight = 0,
        /// The smaller scale: the reference area fits on the screen.
        Expand = 1,
        /// The larger scale: the reference area covers the screen.
        Shrink = 2,
    };

    /// How the scale factor is found (default constant).
    ScaleMode uiScaleMode() const { return _uiScaleMode; }
    /// Sets how the scale factor is found.
    void SetUiScaleMode(ScaleMode mode) { _uiScaleMode = mode; }
    /// The constant scale factor (default 1).
    float scaleFactor() const { return _scaleFactor; }
    /// Sets the constant scale factor; values that are not finite and above zero are refused with an error.
    void SetScaleFactor(float factor);
    /// The screen size the layout was made for (default 800 x 600).
    Vector2 referenceResolution() const { return _referenceResolution; }
    /// Sets the reference resolution; components below 0.00001 are raised to it, a non-finite one is refused.
    void SetReferenceResolution(Vector2 resolution);
    /// How width and height are weighed.
    ScreenMatchMode screenMatchMode() const { return _screenMatchMode; }
    /// Sets how width and height are weighed.
    void SetScreenMatchMode(ScreenMatchMode mode) { _screenMatchMode = mode; }
    /// 0 matches the width, 1 the height (clamped to 0..1).
    float matchWidthOrHeight() const { return _matchWidthOrHeight; }
    /// Sets the weight between width and height.
    void SetMatchWidthOrHeight(float value);

    /// The scale factor for a screen of `screenSize` pixels.
    float ScaleFactorFor(Vector2 screenSize) const;
    /// Gives the canvas on this object the scale factor for the current screen (the canvas update calls this).
    void Handle();

    /// Reads "uiScaleMode", "scaleFactor", "referenceResolution", "screenMatchMode" and "matchWidthOrHeight".
    void ReadFields(const Json& fields, AssetLoadContext& context) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ScaleMode _uiScaleMode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1.0f;
    Vector2 _referenceResolution{800.0f, 600.0f};
    ScreenMatchMode _screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _matchWidthOrHeight = 0.0f;
};

} // namespace Engine

template <> struct Engine::EnumRange<Engine::CanvasScaler::ScaleMode>
{
    static constexpr Engine::CanvasScaler::ScaleMode First = Engine::CanvasScaler::ScaleMode::ConstantPixelSize;
    static constexpr Engine::CanvasScaler::ScaleMode Last = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
};

template <> struct Engine::EnumRange<Engine::CanvasScaler::ScreenMatchMode>
{
    static constexpr Engine::CanvasScaler::ScreenMatchMode First =
        Engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
    static constexpr Engine::CanvasScaler::ScreenMatchMode Last = Engine::CanvasScaler::ScreenMatchMode::Shrink;
};
