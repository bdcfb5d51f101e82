/*
 * Drives object presets, each of which holds its target and the values for on and off. Two classes
 * pass a state to a whole list, one from its own toggle state and the other from the widescreen
 * flag. The third owns a single preset, created in its constructor, which its methods use without
 * a null check.
 */
#include "ui/statecontrols/toggles/ToggleStates.h"

#include "platform/assets/AssetLoadContext.h"
#include "ui/statecontrols/AuthoredValueReader.h"

namespace Vesk::StateControls::Toggle
{

namespace
{
void SetAll(const std::vector<Engine::Ptr<ObjectToggleStatePreset>>& presets, bool state)
{
    for (const auto& preset : presets)
        if (preset)
            preset->SetState(state);
}
} // namespace

void ToggleState::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AToggleableBehaviour::ReadFields(fields, context);
    AuthoredValueReader::ReadObjectList(fields, "_ObjectToggleStatePreset", ObjectToggleStatePresets, context);
}

void ToggleState::UpdateState(bool /*immediate*/) { SetAll(ObjectToggleStatePresets, _state); }

void WidescreenToggleState::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    View::AWidescreenResponsiveBehaviour::ReadFields(fields, context);
    AuthoredValueReader::ReadObjectList(fields, "_ObjectToggleStatePreset", ObjectToggleStatePresets, context);
}

// Widescreen counts as the on state, so the on values apply there and the off values otherwise.
void WidescreenToggleState::OnWidescreenChanged(bool isWidescreen) { SetAll(ObjectToggleStatePresets, isWidescreen); }

ToggleObjectState::ToggleObjectState() : _objectToggleStatePreset(Engine::MakeObject<ObjectToggleStatePreset>()) {}

void ToggleObjectState::SetState(bool state, bool /*immediate*/)
{
    // Replaces the base's SetState without calling it; the preset's own SetState both stores the
    // state and applies the values.
    _state = state;
    _objectToggleStatePreset->SetState(state);
}

void ToggleObjectState::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AToggleableBehaviour::ReadFields(fields, context);
    // Fills the existing preset in place, so a target set earlier by code is kept.
    context.ReadObject(fields, "_objectToggleStatePreset", [this, &context](const Engine::Json& object) {
        _objectToggleStatePreset->ReadFields(object, context);
    });
}

// Applies the state stored in the preset, not _state; SetState keeps the two equal.
void ToggleObjectState::UpdateState(bool /*immediate*/) { _objectToggleStatePreset->UpdateState(); }

} // namespace Vesk::StateControls::Toggle
