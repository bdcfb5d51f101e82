/*
 * Loads the position and rotation presets, each a vector plus a flag choosing local or world
 * space, and applies the rotation.
 */
#include "ui/statecontrols/valuepresets/TransformValuePresets.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/math/Quaternion.h"

namespace Vesk::StateControls::StateChange::StateValuePresets
{

void TransformPositionPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    StateValuePreset::ReadFields(fields, context);
    context.Read(fields, "SetLocal", SetLocal);
}

void TransformRotationPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    StateValuePreset::ReadFields(fields, context);
    context.Read(fields, "SetLocal", SetLocal);
}

void TransformRotationPreset::ApplyRotation(Engine::Transform& target) const
{
    // The state holds angles, not a quaternion: (0, 0, 90) becomes a quarter turn about z, and the
    // same rotation goes to whichever space the flag picks.
    const Engine::Quaternion rotation = Engine::Quaternion::Euler(PresetState());
    if (SetLocal)
        target.SetLocalRotation(rotation);
    else
        target.SetRotation(rotation);
}

} // namespace Vesk::StateControls::StateChange::StateValuePresets
