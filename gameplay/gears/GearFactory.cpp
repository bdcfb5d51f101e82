/*
 * Builds gears from definitions and merges pairs of them. CreateGear picks a template by the
 * definition's type, instantiates it, initialises the gear, registers it and its inner receivers
 * with the modifier manager, and listens for its destruction so that OnGearDestroyedHandler can
 * undo the registration. TryMerge goes through CreateGear for the new gear and destroys the old
 * pair only once that has worked.
 */
#include "gameplay/gears/GearFactory.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "gameplay/gears/ABaseGearController.h"
#include "gameplay/gears/GearDefinitions.h"
#include "platform/assets/Prefab.h"
#include "platform/object/TypeName.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "progression/modifiers/ModifierManager.h"

namespace Cogfront
{

using Vesk::Core::LogHeader;
using Vesk::Core::GlobalManager::AGame;

void GearFactory::SetTemplates(Engine::Ptr<Engine::Prefab> actionGearTemplate,
                               Engine::Ptr<Engine::Prefab> sourceGearTemplate,
                               Engine::Ptr<Engine::Prefab> modifierGearTemplate,
                               Engine::Ptr<Engine::Prefab> multiplierGearTemplate)
{
    m_ActionGearTemplate = std::move(actionGearTemplate);
    m_SourceGearTemplate = std::move(sourceGearTemplate);
    m_ModifierGearTemplate = std::move(modifierGearTemplate);
    m_MultiplierGearTemplate = std::move(multiplierGearTemplate);
}

Engine::Ptr<ABaseGearController<>> GearFactory::CreateGear(const Engine::Ptr<ABaseGearDefinition>& gearPreset)
{
    Engine::Ptr<Vesk::Modifiers::ModifierManager> modifiers;
    AGame::TryGetService(modifiers);
    // The manager is looked up anew for each gear, and the handler uses the one found last. It is
    // held weakly, so the factory does not keep it alive; with no manager the gear is still made,
    // just not registered.
    _modifierManager = modifiers;

    Engine::Ptr<Engine::Prefab> gearTemplate;
    // The kind is found by type, and a null preset fails every cast and ends in the error branch.
    // Past this chain gearPreset is therefore not null, which the typeid in the later error
    // message needs.
    if (std::dynamic_pointer_cast<ActionGearDefinition>(gearPreset) != nullptr)
        gearTemplate = m_ActionGearTemplate;
    else if (std::dynamic_pointer_cast<SourceGearDefinition>(gearPreset) != nullptr)
        gearTemplate = m_SourceGearTemplate;
    else if (const auto modifier = std::dynamic_pointer_cast<ModifierGearDefinition>(gearPreset))
        gearTemplate = modifier->UseMultiplierTemplate() ? m_MultiplierGearTemplate : m_ModifierGearTemplate;
    else
    {
        VDEBUG_LOG_ERROR(LogHeader::For<GearFactory>() + "Unknown gear type " +
                         (gearPreset != nullptr ? Engine::TypeName(typeid(*gearPreset)) : std::string("null")));
        return nullptr;
    }

    const Engine::Ptr<Engine::GameObject> instance =
        gearTemplate != nullptr ? Engine::Instantiate(gearTemplate) : nullptr;
    const Engine::Ptr<ABaseGearController<>> gear =
        instance != nullptr ? instance->GetComponent<ABaseGearController<>>() : nullptr;
    if (gear == nullptr)
    {
        // A missing or wrong template is authored data gone wrong: no gear, as for an unknown kind.
        VDEBUG_LOG_ERROR(LogHeader::For<GearFactory>() + "Unknown gear type " + Engine::TypeName(typeid(*gearPreset)) +
                         ": its template makes no gear");
        // The object may exist without a gear component; it is destroyed so that a failed creation
        // leaves nothing in the scene.
        if (instance != nullptr)
            Engine::Destroy(instance);
        return nullptr;
    }
    // Initialising must come before registering: an action gear copies its actions here, and those
    // copies are the child receivers asked for below.
    gear->Initialize(gearPreset);
    if (modifiers != nullptr)
    {
        modifiers->AddReceiver(gear);
        for (const auto& child : gear->GetChildModifierReceivers())
            modifiers->AddReceiver(child);
    }
    gear->OnGearDestroyedSignal().AddListener(Engine::Delegate<void(Engine::Ptr<ABaseGearController<>>)>::BindWeak(
        SharedAs<GearFactory>(), &GearFactory::OnGearDestroyedHandler));
    return gear;
}

void GearFactory::OnGearDestroyedHandler(Engine::Ptr<ABaseGearController<>> gear)
{
    const Engine::Ptr<Vesk::Modifiers::ModifierManager> modifiers = _modifierManager.lock();
    // When the manager has gone there is no registration left to undo.
    if (!Engine::IsAlive(modifiers) || gear == nullptr)
        return;
    modifiers->RemoveReceiver(gear);
    for (const auto& child : gear->GetChildModifierReceivers())
        modifiers->RemoveReceiver(child);
}

bool GearFactory::CanMerge(const Engine::Ptr<ABaseGearController<>>& gearController,
                           const Engine::Ptr<ABaseGearController<>>& otherGearController) const
{
    if (gearController == nullptr || otherGearController == nullptr)
        return false;
    const Engine::Ptr<ABaseGearDefinition> definition = gearController->BaseGearDefinition();
    // The definitions are compared by pointer, so two separate definitions with equal contents do
    // not merge.
    return definition != nullptr && definition == otherGearController->BaseGearDefinition() &&
           definition->CanBeMerged();
}

bool GearFactory::TryMerge(const Engine::Ptr<ABaseGearController<>>& gearController,
                           const Engine::Ptr<ABaseGearController<>>& otherGearController,
                           Engine::Ptr<ABaseGearController<>>& mergedGear)
{
    // Clearing the output first means a caller finds null after any false result, not a gear from
    // an earlier call.
    mergedGear = nullptr;
    if (!CanMerge(gearController, otherGearController))
        return false;
    // The new gear is made while both old ones still exist, so a failure can be reported without
    // losing either. CanMerge has already ruled out null gears and a null definition, so the chain
    // of calls needs no checks.
    mergedGear = CreateGear(gearController->BaseGearDefinition()->MergeIntoGearDefinition());
    if (mergedGear == nullptr)
    {
        // Both gears stay as they were rather than vanishing into nothing.
        VDEBUG_LOG_ERROR(LogHeader::For<GearFactory>() + "The merged gear could not be made: the gears stay");
        return false;
    }
    // The new gear is not placed in a slot here; that is left to the caller, which receives it
    // through mergedGear.
    Engine::Destroy(gearController->gameObject());
    Engine::Destroy(otherGearController->gameObject());
    return true;
}

} // namespace Cogfront
