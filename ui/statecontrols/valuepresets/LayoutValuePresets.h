#pragma once

// Value presets of layout elements and layout groups.

#include "platform/math/Vector2.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/layout/FlowLayoutGroup.h"
#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "ui/statecontrols/AStateValuePreset.h"

namespace Vesk::StateControls::StateChange::StateValuePresets
{

/// Sets a layout element's minimum height.
class LayoutElementMinHeightPreset final
    : public StateValuePreset<LayoutElementMinHeightPreset, Engine::LayoutElement, float>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::LayoutElement& target) override { target.SetMinHeight(PresetState()); }
};

/// Sets a layout element's minimum width.
class LayoutElementMinWidthPreset final
    : public StateValuePreset<LayoutElementMinWidthPreset, Engine::LayoutElement, float>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::LayoutElement& target) override { target.SetMinWidth(PresetState()); }
};

/// Sets a layout element's preferred height.
class LayoutElementPreferredHeightPreset final
    : public StateValuePreset<LayoutElementPreferredHeightPreset, Engine::LayoutElement, float>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::LayoutElement& target) override { target.SetPreferredHeight(PresetState()); }
};

/// Sets a layout element's preferred width.
class LayoutElementPreferredWidthPreset final
    : public StateValuePreset<LayoutElementPreferredWidthPreset, Engine::LayoutElement, float>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::LayoutElement& target) override { target.SetPreferredWidth(PresetState()); }
};

/// Sets a layout element's flexible height.
class LayoutElementFlexibleHeightPreset final
    : public StateValuePreset<LayoutElementFlexibleHeightPreset, Engine::LayoutElement, float>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::LayoutElement& target) override { target.SetFlexibleHeight(PresetState()); }
};

/// Sets a layout element's flexible width.
class LayoutElementFlexibleWidthPreset final
    : public StateValuePreset<LayoutElementFlexibleWidthPreset, Engine::LayoutElement, float>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::LayoutElement& target) override { target.SetFlexibleWidth(PresetState()); }
};

/// Sets whether layouts ignore an element.
class LayoutElementIgnorePreset final : public StateValuePreset<LayoutElementIgnorePreset, Engine::LayoutElement, bool>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::LayoutElement& target) override { target.SetIgnoreLayout(PresetState()); }
};

/// Sets a layout element's priority.
class LayoutElementPriorityPreset final
    : public StateValuePreset<LayoutElementPriorityPreset, Engine::LayoutElement, int>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::LayoutElement& target) override { target.SetLayoutPriority(PresetState()); }
};

/// Sets a layout group's child alignment.
class LayoutGroupChildAlignmentPreset final
    : public StateValuePreset<LayoutGroupChildAlignmentPreset, Engine::LayoutGroup, Engine::TextAnchor>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::LayoutGroup& target) override { target.SetChildAlignment(PresetState()); }
};

/// Sets whether a horizontal or vertical group arranges its children in reverse.
class LayoutGroupReverseArrangementPreset final
    : public StateValuePreset<LayoutGroupReverseArrangementPreset, Engine::HorizontalOrVerticalLayoutGroup, bool>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::HorizontalOrVerticalLayoutGroup& target) override
    {
        target.SetReverseArrangement(PresetState());
    }
};

/// Sets a flow layout group's horizontal and vertical spacing.
class FlowLayoutGroupSpacingPreset final
    : public StateValuePreset<FlowLayoutGroupSpacingPreset, Engine::FlowLayoutGroup, Engine::Vector2>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::FlowLayoutGroup& target) override
    {
        target.SetSpacingX(PresetState().x);
        target.SetSpacingY(PresetState().y);
    }
};

} // namespace Vesk::StateControls::StateChange::StateValuePresets
