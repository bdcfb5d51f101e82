#pragma once

// Toggles that set object toggle presets.

#include <vector>

#include "ui/statecontrols/toggles/AToggleableBehaviour.h"
#include "ui/statecontrols/toggles/ObjectToggleStatePreset.h"
#include "view/views/AWidescreenResponsiveBehaviour.h"

namespace Vesk::StateControls::Toggle
{

/// Sets each of its object toggle presets to its own state.
class ToggleState : public AToggleableBehaviour
{
public:
    /// The presets ("_ObjectToggleStatePreset"), in the order they are set; missing entries skipped.
    std::vector<Engine::Ptr<ObjectToggleStatePreset>> ObjectToggleStatePresets;

    /// Reads "_Description" and "_ObjectToggleStatePreset".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void UpdateState(bool immediate) override;
};

/// A view behaviour that sets each of its object toggle presets to whether the screen layout is wide.
class WidescreenToggleState : public View::AWidescreenResponsiveBehaviour
{
public:
    /// The presets ("_ObjectToggleStatePreset"); missing entries skipped.
    std::vector<Engine::Ptr<ObjectToggleStatePreset>> ObjectToggleStatePresets;

    /// Reads the view's fields and "_ObjectToggleStatePreset".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void OnWidescreenChanged(bool isWidescreen) override;
};

/// A toggle whose state is its one object toggle preset's state.
class ToggleObjectState : public AToggleableBehaviour
{
public:
    ToggleObjectState();

    /// The preset's state.
    bool State() const override { return _objectToggleStatePreset->State(); }
    /// Sets the preset's state (which applies it).
    void SetState(bool state, bool immediate = false) override;
    /// The preset ("_objectToggleStatePreset").
    ObjectToggleStatePreset& Preset() { return *_objectToggleStatePreset; }

    /// Reads "_Description" and "_objectToggleStatePreset".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void UpdateState(bool immediate) override;

private:
    Engine::Ptr<ObjectToggleStatePreset> _objectToggleStatePreset;
};

} // namespace Vesk::StateControls::Toggle
