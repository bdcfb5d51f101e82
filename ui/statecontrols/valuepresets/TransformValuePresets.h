#pragma once

// Value presets of scene transforms.

#include "platform/math/Vector3.h"
#include "platform/scene/Transform.h"
#include "ui/statecontrols/AStateValuePreset.h"

namespace Vesk::StateControls::StateChange::StateValuePresets
{

/// Sets the local position with `SetLocal`, else the world position.
class TransformPositionPreset final
    : public StateValuePreset<TransformPositionPreset, Engine::Transform, Engine::Vector3>
{
public:
    using StateValuePreset::StateValuePreset;
    /// Whether the local position is set.
    bool SetLocal = false;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Apply(Engine::Transform& target) override
    {
        if (SetLocal)
            target.SetLocalPosition(PresetState());
        else
            target.SetPosition(PresetState());
    }
};

/// Turns three angles in degrees into a rotation and sets the local rotation with `SetLocal`, else the world one.
class TransformRotationPreset final
    : public StateValuePreset<TransformRotationPreset, Engine::Transform, Engine::Vector3>
{
public:
    using StateValuePreset::StateValuePreset;
    /// Whether the local rotation is set.
    bool SetLocal = false;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Apply(Engine::Transform& target) override { ApplyRotation(target); }

private:
    void ApplyRotation(Engine::Transform& target) const;
};

/// Sets the local scale.
class TransformScalePreset final : public StateValuePreset<TransformScalePreset, Engine::Transform, Engine::Vector3>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::Transform& target) override { target.SetLocalScale(PresetState()); }
};

} // namespace Vesk::StateControls::StateChange::StateValuePresets
