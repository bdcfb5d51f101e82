#include "ui/statecontrols/StatePresetBehaviour.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::StateControls::StateChange
{

void StatePresetBehaviour::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadObject(fields, "_statePreset",
                       [this, &context](const Engine::Json& object) { _statePreset.ReadFields(object, context); });
}

} // namespace Vesk::StateControls::StateChange
