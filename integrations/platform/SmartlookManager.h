#pragma once

#include "core/loader/ALoadableServiceManager.h"
#include "data/variables/AVariable.h"
#include "integrations/platform/SmartlookSettings.h"
#include "integrations/platform/UserTrackedState.h"
#include "platform/assets/ScriptableObject.h"

namespace Vesk::Smartlook
{

/// The session-recording service. Nothing records sessions in this game: its load completes at once and no code
/// fires the triggers; it keeps the settings and the saved state for a recorder to come.
class SmartlookManager : public Loader::ALoadableServiceManager<SmartlookManager>, public Engine::IAssetFieldReader
{
public:
    using StateVariable = DataStructures::Variables::AVariable<Smartlook::UserTrackedState>;
    using CooldownVariable = DataStructures::Variables::AVariable<int>;

    const Engine::Ptr<SmartlookSettings>& Settings() const { return m_Settings; }
    bool IsRecording() const { return m_IsRecording; }

    /// The saved state; `Undefined` without its variable.
    Smartlook::UserTrackedState UserTrackedState() const;
    /// Does nothing without its variable.
    void SetUserTrackedState(Smartlook::UserTrackedState state);
    /// The sessions left before recording may start again; 0 without its variable.
    int SessionCooldown() const;
    /// Does nothing without its variable.
    void SetSessionCooldown(int sessions);

    /// Reads "_Settings", "_UserTrackedStateVariable" and "_SessionCooldownVariable" (references).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    Engine::Task<> LoadRoutine(Loader::LoadProgressCallback progress) override;

private:
    Engine::Ptr<SmartlookSettings> m_Settings;
    Engine::Ptr<StateVariable> m_UserTrackedStateVariable;
    Engine::Ptr<CooldownVariable> m_SessionCooldownVariable;
    bool m_IsRecording = false;
};

} // namespace Vesk::Smartlook
