#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/layout/LayoutInterfaces.h"

namespace Engine
{

/// Sizes given by hand to the layout group above: minimum, preferred and flexible width and height (-1: not
/// given, so other elements of the object decide), whether to be left out, and a priority (default 1, above the
/// sizes graphics give). Each change marks the layout for rebuilding.
class LayoutElement final : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer, public IAssetFieldReader
{
public:
    /// True to be left out of the parent's layout group.
    bool ignoreLayout() const override { return _ignoreLayout; }
    /// Leaves the object out of its parent's layout group, or takes it back in.
    void SetIgnoreLayout(bool value);

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}

    /// Smallest width (-1: not given).
    float minWidth() const override { return _minWidth; }
    /// Sets the smallest width.
    void SetMinWidth(float value) { Change(_minWidth, value); }
    /// Smallest height (-1: not given).
    float minHeight() const override { return _minHeight; }
    /// Sets the smallest height.
    void SetMinHeight(float value) { Change(_minHeight, value); }
    /// Preferred width (-1: not given).
    float preferredWidth() const override { return _preferredWidth; }
    /// Sets the preferred width.
    void SetPreferredWidth(float value) { Change(_preferredWidth, value); }
    /// Preferred height (-1: not given).
    float preferredHeight() const override { return _preferredHeight; }
    /// Sets the preferred height.
    void SetPreferredHeight(float value) { Change(_preferredHeight, value); }
    /// Flexible width (-1: not given).
    float flexibleWidth() const override { return _flexibleWidth; }
    /// Sets the flexible width.
    void SetFlexibleWidth(float value) { Change(_flexibleWidth, value); }
    /// Flexible height (-1: not given).
    float flexibleHeight() const override { return _flexibleHeight; }
    /// Sets the flexible height.
    void SetFlexibleHeight(float value) { Change(_flexibleHeight, value); }
    /// Priority among the object's layout elements (default 1).
    int layoutPriority() const override { return _layoutPriority; }
    /// Sets the priority.
    void SetLayoutPriority(int value);

    /// Reads "ignoreLayout", "minWidth", "minHeight", "preferredWidth", "preferredHeight", "flexibleWidth",
    /// "flexibleHeight" and "layoutPriority".
    void ReadFields(const Json& fields, AssetLoadContext& context) override;

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnTransformParentChanged() override { SetDirty(); }

private:
    // NaN or an infinity counts as "not given": it would poison every sum of the layout.
    void Change(float& field, float value);
    void SetDirty();

    float _minWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleWidth = -1.0f;
    float _flexibleHeight = -1.0f;
    int _layoutPriority = 1;
    bool _ignoreLayout = false;
};

} // namespace Engine
