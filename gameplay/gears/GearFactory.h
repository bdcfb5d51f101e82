#pragma once

#include "gameplay/gears/GearControllerFwd.h"
#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"

namespace Engine
{
class Prefab;
} // namespace Engine

namespace Vesk::Modifiers
{
class ModifierManager;
} // namespace Vesk::Modifiers

namespace Cogfront
{

class ABaseGearDefinition;

/// Makes the gear objects of the level from their definitions (one template per kind), registers them and their
/// inner receivers with the modifier manager for their whole life, and merges two equal gears into the next one.
/// It keeps no list of gears: a gear belongs to its slot or to whoever took it out.
class GearFactory : public Engine::MonoBehaviour
{
public:
    /// "_ActionGearTemplate", "_SourceGearTemplate", "_ModifierGearTemplate" and "_MultiplierGearTemplate".
    void SetTemplates(Engine::Ptr<Engine::Prefab> actionGearTemplate, Engine::Ptr<Engine::Prefab> sourceGearTemplate,
                      Engine::Ptr<Engine::Prefab> modifierGearTemplate,
                      Engine::Ptr<Engine::Prefab> multiplierGearTemplate);

    /// A new gear of `gearPreset`, initialised and registered, not yet in a slot; none (with the error "Unknown gear
    /// type {0}") for a definition of no known kind or one whose template makes no gear of that kind. Callers that
    /// place the result must expect none.
    Engine::Ptr<ABaseGearController<>> CreateGear(const Engine::Ptr<ABaseGearDefinition>& gearPreset);
    /// True when both gears have the very same definition and it merges into another.
    bool CanMerge(const Engine::Ptr<ABaseGearController<>>& gearController,
                  const Engine::Ptr<ABaseGearController<>>& otherGearController) const;
    /// When they can merge: a new gear of the merged definition (not yet in a slot), both objects destroyed, true.
    bool TryMerge(const Engine::Ptr<ABaseGearController<>>& gearController,
                  const Engine::Ptr<ABaseGearController<>>& otherGearController,
                  Engine::Ptr<ABaseGearController<>>& mergedGear);

private:
    void OnGearDestroyedHandler(Engine::Ptr<ABaseGearController<>> gear);

    Engine::Ptr<Engine::Prefab> m_ActionGearTemplate;
    Engine::Ptr<Engine::Prefab> m_SourceGearTemplate;
    Engine::Ptr<Engine::Prefab> m_ModifierGearTemplate;
    Engine::Ptr<Engine::Prefab> m_MultiplierGearTemplate;
    Engine::Weak<Vesk::Modifiers::ModifierManager> _modifierManager;
};

} // namespace Cogfront
