/*
 * Keeps the name of the current state and hands it to the virtual `ApplyState`, both when it is
 * set and when the component wakes with a name read from its fields.
 */
#include "ui/statecontrols/AMultiStateBehaviour.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::StateControls::StateChange
{

void AMultiStateBehaviour::SetCurrentState(std::string stateID)
{
    // Stored before it is applied, so an override already sees the new name in `CurrentState`.
    m_CurrentState = std::move(stateID);
    ApplyState(m_CurrentState);
}

bool AMultiStateBehaviour::ApplyState(const std::string& stateID)
{
    m_CurrentState = stateID;
    return true;
}

void AMultiStateBehaviour::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_CurrentState", m_CurrentState);
}

void AMultiStateBehaviour::Awake()
{
    if (!m_CurrentState.empty())
        ApplyState(std::string(m_CurrentState));
}

} // namespace Vesk::StateControls::StateChange
