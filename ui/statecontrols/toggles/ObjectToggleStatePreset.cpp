#include "ui/statecontrols/toggles/ObjectToggleStatePreset.h"

#include <fmt/format.h>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "ui/statecontrols/ListCopies.h"

namespace Vesk::StateControls::Toggle
{

ObjectToggleStatePreset::ObjectToggleStatePreset(const ObjectToggleStatePreset& other)
    : Engine::Object(other.Name()), OnStateValuePresets(ListCopies::CopyAll(other.OnStateValuePresets)),
      OffStateValuePresets(ListCopies::CopyAll(other.OffStateValuePresets)), _target(other._target),
      _state(other._state)
{
}

void ObjectToggleStatePreset::SetState(bool state)
{
    _state = state;
    UpdateState();
}

void ObjectToggleStatePreset::UpdateState() const
{
    const Engine::Ptr<Engine::Object> target = _target.lock();
    if (!Engine::IsAlive(target))
        return;
    const ValuePresetList presets = _state ? OnStateValuePresets : OffStateValuePresets;
    for (size_t index = 0; index < presets.size(); ++index)
    {
        if (!presets[index])
        {
            VDEBUG_LOG_ERROR(
                Core::LogHeader::For<ObjectToggleStatePreset>() +
                fmt::format("Value preset in '{}' at index {} is null!", StateTargets::NameOf(target.get()), index));
            continue;
        }
        presets[index]->ApplyTo(target);
    }
}

void ObjectToggleStatePreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadPolymorphicList(fields, "OnStateValuePresets", OnStateValuePresets);
    context.ReadPolymorphicList(fields, "OffStateValuePresets", OffStateValuePresets);
}

} // namespace Vesk::StateControls::Toggle
