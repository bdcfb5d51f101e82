#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/object/EnumRange.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/layout/LayoutInterfaces.h"

namespace Engine
{

/// Sizes its own rectangle on each axis to what the layout elements on its object ask for: their minimum or
/// preferred size, or nothing (the size is left alone). It runs in the layout pass, before the groups of its object.
class ContentSizeFitter final : public UIBehaviour, public ILayoutSelfController, public IAssetFieldReader
{
public:
    /// What the fitter sizes an axis to.
    enum class FitMode
    {
        /// Left alone.
        Unconstrained = 0,
        /// The layout's minimum size.
        MinSize = 1,
        /// The layout's preferred size.
        PreferredSize = 2,
    };

    /// How the width is fitted.
    FitMode horizontalFit() const { return _horizontalFit; }
    /// Sets how the width is fitted.
    void SetHorizontalFit(FitMode mode);
    /// How the height is fitted.
    FitMode verticalFit() const { return _verticalFit; }
    /// Sets how the height is fitted.
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    /// Reads "horizontalFit" and "verticalFit" (0 to 2).
    void ReadFields(const Json& fields, AssetLoadContext& context) override;

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }

private:
    void HandleSelfFittingAlongAxis(int axis);
    void SetDirty();

    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

} // namespace Engine

template <> struct Engine::EnumRange<Engine::ContentSizeFitter::FitMode>
{
    static constexpr Engine::ContentSizeFitter::FitMode First = Engine::ContentSizeFitter::FitMode::Unconstrained;
    static constexpr Engine::ContentSizeFitter::FitMode Last = Engine::ContentSizeFitter::FitMode::PreferredSize;
};
