/*
 * Puts a unit, a battle entity or any other object at the gear when it triggers. A missing
 * template refuses the trigger, while a spawn that fails later still counts as done. The two
 * template actions read their power factor at the moment of the trigger and hand it to what they
 * spawned. Copies share the referenced assets with their source.
 */
#include "gameplay/gearactions/SpawnGearActions.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "gameplay/battle/BattleInterfaces.h"
#include "gameplay/battle/MovementController.h"
#include "gameplay/gearactions/GearActionSupport.h"
#include "gameplay/gears/ABaseGearController.h"
#include "gameplay/globaldata/GameplayGlobalData.h"
#include "gameplay/level/LevelInstance.h"
#include "gameplay/level/LevelSceneHandler.h"
#include "gameplay/spawning/UnitSpawnerController.h"
#include "gameplay/units/AUnitController.h"
#include "gameplay/units/UnitDefinitions.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/Prefab.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"

namespace Cogfront
{

using Vesk::Core::LogHeader;

bool SpawnUnitGearAction::TryTrigger(ABaseGearController<>& controller)
{
    const auto scene = GearActionSupport::RunningLevelScene();
    const auto spawner = scene != nullptr ? scene->UnitSpawnerController() : nullptr;
    if (!Engine::IsAlive(spawner))
    {
        VDEBUG_LOG_ERROR(LogHeader::For<SpawnUnitGearAction>() + "No unit spawner in the level: nothing spawned");
        return true;
    }
    // The spawner logs what it cannot spawn.
    const Engine::Ptr<AUnitController> unit = spawner->SpawnPlayerUnit(m_UnitDefinition);
    if (unit == nullptr)
        return true;
    // The spawner is given only a definition, so the unit is moved to the gear afterwards, before
    // the push.
    unit->transform()->SetPosition(controller.transform()->position());
    // A unit without a live movement controller or body simply stays at the gear without a push.
    if (const auto& movement = unit->MovementController();
        Engine::IsAlive(movement) && Engine::IsAlive(movement->Rigidbody()))
        GearActionSupport::ApplyRandomPush(*movement->Rigidbody());
    return true;
}

Engine::Ptr<AGearAction> SpawnUnitGearAction::GetCopy() const
{
    auto copy = Engine::MakeObject<SpawnUnitGearAction>();
    copy->m_UnitDefinition = m_UnitDefinition;
    return copy;
}

void SpawnUnitGearAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_UnitDefinition", m_UnitDefinition);
}

bool SpawnEntityGearAction::TryTrigger(ABaseGearController<>& controller)
{
    // Refused before anything is created, unlike the failures below, which return true.
    if (m_Template == nullptr)
        return false;
    const Engine::Ptr<Engine::GameObject> object = Engine::Instantiate(m_Template, controller.transform());
    if (object == nullptr)
        return true;
    const auto entity = object->GetComponent<IBattleEntity>();
    if (entity == nullptr)
    {
        VDEBUG_LOG_ERROR(LogHeader::For<SpawnEntityGearAction>() + "The template '" + m_Template->Name() +
                         "' has no battle entity");
        // The object already exists by now; left alone, it would stay in the scene with no team or
        // power set.
        Engine::Destroy(object);
        return true;
    }
    // Team and power are set before the level receives the entity, so the level is never handed
    // one that is not initialised.
    entity->Initialize(GameplayGlobalData::PLAYER_TEAM, PowerFactor().CurrentValue());
    // Without a running level the entity is still kept and pushed, but no level lists it.
    if (const auto level = GearActionSupport::RunningLevel())
        level->AddBattleEntity(entity);
    if (const auto body = object->GetComponent<Engine::Rigidbody2D>())
        GearActionSupport::ApplyRandomPush(*body);
    return true;
}

Engine::Ptr<AGearAction> SpawnEntityGearAction::GetCopy() const
{
    // The copy's power factor starts again at base 1; changes made by modifiers to this action are
    // not carried over.
    auto copy = Engine::MakeObject<SpawnEntityGearAction>();
    copy->m_Template = m_Template;
    return copy;
}

void SpawnEntityGearAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_Template", m_Template);
}

bool SpawnTemplateGearAction::TryTrigger(ABaseGearController<>& controller)
{
    if (m_Template == nullptr)
        return false;
    const Engine::Ptr<Engine::GameObject> object = Engine::Instantiate(m_Template, controller.transform());
    if (object == nullptr)
        return true;
    // The power interface is optional: an object without it stays as spawned, and no error is
    // logged.
    if (const auto power = object->GetComponent<IPowerEntity>())
        power->SetPowerFactor(PowerFactor().CurrentValue());
    return true;
}

Engine::Ptr<AGearAction> SpawnTemplateGearAction::GetCopy() const
{
    // As with the entity action, only the template is carried over and the power factor starts at
    // 1.
    auto copy = Engine::MakeObject<SpawnTemplateGearAction>();
    copy->m_Template = m_Template;
    return copy;
}

void SpawnTemplateGearAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_Template", m_Template);
}

} // namespace Cogfront
