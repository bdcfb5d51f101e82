/*
 * Keeps the state shared by battle entities and mirrors its on/off part to an optional toggle.
 * Initialize sets team and power, EnableBehaviour and DisableBehaviour switch the entity, and
 * Terminate ends it by switching it off and telling the listeners.
 */
#include "gameplay/battle/ABattleEntity.h"

#include "platform/scene/GameObject.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Cogfront
{

bool ABattleEntity::Exists() const { return Engine::IsAlive(gameObject()); }

void ABattleEntity::Initialize(int32_t team, float powerFactor)
{
    _team = team;
    _powerFactor = powerFactor;
    ShowBehaviour(false);
}

void ABattleEntity::EnableBehaviour()
{
    ShowBehaviour(true);
    _enabled = true;
}

void ABattleEntity::DisableBehaviour()
{
    ShowBehaviour(false);
    _enabled = false;
}

void ABattleEntity::Terminate()
{
    // Comes before the signal, so listeners already see the entity disabled.
    DisableBehaviour();
    _terminated.Dispatch();
}

void ABattleEntity::Despawn() { Terminate(); }

void ABattleEntity::SetIsBehaviourEnabledToggle(Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> toggle)
{
    m_IsBehaviourEnabledToggle = std::move(toggle);
}

void ABattleEntity::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    (void)fields;
    (void)context;
}

void ABattleEntity::ShowBehaviour(bool enabled)
{
    // An entity without a live toggle still changes state; just the display is skipped.
    if (Engine::IsAlive(m_IsBehaviourEnabledToggle))
        m_IsBehaviourEnabledToggle->SetState(enabled, false);
}

} // namespace Cogfront
