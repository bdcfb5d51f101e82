/*
 * Gives access to the tracked state and the session cooldown through two variables referenced from
 * the asset, so the values live there and not in the manager. A missing reference is tolerated:
 * reads fall back and writes are dropped.
 */
#include "integrations/platform/SmartlookManager.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Smartlook
{

Smartlook::UserTrackedState SmartlookManager::UserTrackedState() const
{
    // The method hides the enum's name here, but before :: only types and namespaces are looked
    // up.
    return m_UserTrackedStateVariable ? m_UserTrackedStateVariable->GetValue() : UserTrackedState::Undefined;
}

void SmartlookManager::SetUserTrackedState(Smartlook::UserTrackedState state)
{
    if (m_UserTrackedStateVariable)
        m_UserTrackedStateVariable->SetValue(state);
}

int SmartlookManager::SessionCooldown() const
{
    return m_SessionCooldownVariable ? m_SessionCooldownVariable->GetValue() : 0;
}

void SmartlookManager::SetSessionCooldown(int sessions)
{
    if (m_SessionCooldownVariable)
        m_SessionCooldownVariable->SetValue(sessions);
}

void SmartlookManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_Settings", m_Settings);
    context.ReadReference(fields, "_UserTrackedStateVariable", m_UserTrackedStateVariable);
    context.ReadReference(fields, "_SessionCooldownVariable", m_SessionCooldownVariable);
}

Engine::Task<> SmartlookManager::LoadRoutine(Loader::LoadProgressCallback progress)
{
    // Only marks the parameter as used; no progress is reported.
    static_cast<void>(progress);
    co_return;
}

} // namespace Vesk::Smartlook
