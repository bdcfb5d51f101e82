/*
 * Compares the player's current world and mission with an authored place. It subscribes in two
 * steps, first to the manager's registration and then to its change signal, and each change asks
 * for a new evaluation.
 */
#include "gameplay/worlds/requirements/WorldProgressRequirement.h"

#include "core/globalmanager/AGame.h"
#include "gameplay/worlds/WorldInstance.h"
#include "gameplay/worlds/WorldManager.h"
#include "platform/assets/AssetLoadContext.h"

namespace Cogfront
{

using Vesk::Core::GlobalManager::AGame;

bool WorldProgressRequirement::TryGetValue(WorldProgress& value)
{
    // Reset first, so both failure paths, no manager and no current world because the progress is
    // not loaded, leave (0, 0).
    value = WorldProgress();
    Engine::Ptr<WorldManager> manager;
    if (!AGame::TryGetService(manager))
        return false;
    const Engine::Ptr<WorldInstance> world = manager->GetCurrentWorld();
    if (!world)
        return false;
    value = WorldProgress(world->WorldIndex(), world->CurrentMissionIndex());
    return true;
}

void WorldProgressRequirement::RegisterListeners()
{
    // Bound weakly, so a pending subscription does not keep the requirement alive.
    AGame::OnServiceWeak<WorldManager>(AGame::ServiceCallback<WorldManager>::BindWeak(
        SharedAs<WorldProgressRequirement>(), &WorldProgressRequirement::OnWorldManagerRegistered));
}

void WorldProgressRequirement::UnregisterListeners()
{
    // Both steps are undone, since the manager may or may not have registered by now.
    AGame::CancelOnServiceWeak<WorldManager>(
        AGame::ServiceCallback<WorldManager>::Bind(this, &WorldProgressRequirement::OnWorldManagerRegistered));
    Engine::Ptr<WorldManager> manager;
    if (AGame::TryGetService(manager))
        manager->OnWorldsChanged().RemoveListener(
            Engine::Signal<>::Callback::Bind(this, &WorldProgressRequirement::OnWorldsChanged));
}

void WorldProgressRequirement::OnWorldManagerRegistered(Engine::Ptr<WorldManager> manager)
{
    manager->OnWorldsChanged().AddListener(Engine::Signal<>::Callback::BindWeak(
        SharedAs<WorldProgressRequirement>(), &WorldProgressRequirement::OnWorldsChanged));
}

void WorldProgressRequirement::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AComparingRequirement::ReadFields(fields, context);
    // The nested object is read field by field into m_value, the place that ActivationValue
    // returns.
    context.ReadObject(fields, "_value", [this, &context](const Engine::Json& value) {
        context.Read(value, "_WorldIndex", m_value.m_WorldIndex);
        context.Read(value, "_MissionIndex", m_value.m_MissionIndex);
    });
}

} // namespace Cogfront
