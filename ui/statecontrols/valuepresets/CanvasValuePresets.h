#pragma once

// Value presets of canvases, canvas groups and canvas scalers.

#include <string>

#include "platform/math/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "ui/statecontrols/AStateValuePreset.h"

namespace Vesk::StateControls::StateChange::StateValuePresets
{

/// Sets a canvas group's alpha.
class CanvasGroupAlphaPreset final : public StateValuePreset<CanvasGroupAlphaPreset, Engine::CanvasGroup, float>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::CanvasGroup& target) override { target.SetAlpha(PresetState()); }
};

/// Sets whether a canvas group blocks raycasts.
class CanvasGroupBlockRaycastPreset final
    : public StateValuePreset<CanvasGroupBlockRaycastPreset, Engine::CanvasGroup, bool>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::CanvasGroup& target) override { target.SetBlocksRaycasts(PresetState()); }
};

/// Sets whether a canvas group is interactable.
class CanvasGroupInteractablePreset final
    : public StateValuePreset<CanvasGroupInteractablePreset, Engine::CanvasGroup, bool>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::CanvasGroup& target) override { target.SetInteractable(PresetState()); }
};

/// Sets a canvas's sorting order.
class CanvasOrderInLayerPreset final : public StateValuePreset<CanvasOrderInLayerPreset, Engine::Canvas, int>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::Canvas& target) override { target.SetSortingOrder(PresetState()); }
};

/// Sets a canvas's sorting layer by name ("_SortingLayer").
class CanvasSortingLayerPreset final : public StateValuePreset<CanvasSortingLayerPreset, Engine::Canvas, NoValue>
{
public:
    using StateValuePreset::StateValuePreset;
    /// The sorting layer's name.
    const std::string& SortingLayer() const { return m_SortingLayer; }
    /// Sets the sorting layer's name.
    void SetSortingLayer(std::string name) { m_SortingLayer = std::move(name); }
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Apply(Engine::Canvas& target) override { target.SetSortingLayerName(m_SortingLayer); }

private:
    std::string m_SortingLayer;
};

/// Sets a canvas scaler's reference resolution.
class CanvasScalerReferenceResolutionPreset final
    : public StateValuePreset<CanvasScalerReferenceResolutionPreset, Engine::CanvasScaler, Engine::Vector2>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::CanvasScaler& target) override { target.SetReferenceResolution(PresetState()); }
};

} // namespace Vesk::StateControls::StateChange::StateValuePresets
