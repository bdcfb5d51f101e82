#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::StateControls::Toggle
{

void AToggleableBehaviour::SetState(bool state, bool immediate)
{
    _state = state;
    UpdateState(immediate);
}

void AToggleableBehaviour::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_Description", m_Description);
}

} // namespace Vesk::StateControls::Toggle
