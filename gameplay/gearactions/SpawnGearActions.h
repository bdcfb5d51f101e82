#pragma once

#include "gameplay/gearactions/APowerFactorGearAction.h"
#include "gameplay/gears/AGearAction.h"

namespace Engine
{
class Prefab;
} // namespace Engine

namespace Cogfront
{

class AUnitDefinition;

/// Spawns one of the player's units at the gear and throws it out with a push.
class SpawnUnitGearAction final : public AGearAction
{
public:
    /// "_UnitDefinition".
    Engine::Ptr<AUnitDefinition> m_UnitDefinition;

    /// True also when nothing could be spawned (logged): a refusal would keep the gear full and retry for ever.
    bool TryTrigger(ABaseGearController<>& controller) override;
    bool SpawnsUnits() const override { return true; }
    Engine::Ptr<AGearAction> GetCopy() const override;
    /// Reads "_UnitDefinition" ({"$ref"}).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Spawns a battle entity of the player's side at the gear with the action's power factor, entered into the running
/// level and thrown out with a push when it has a body.
class SpawnEntityGearAction final : public APowerFactorGearAction
{
public:
    /// "_Template": an object with a battle entity.
    Engine::Ptr<Engine::Prefab> m_Template;

    /// False without a template.
    bool TryTrigger(ABaseGearController<>& controller) override;
    Engine::Ptr<AGearAction> GetCopy() const override;
    /// Reads "_Template" ({"$ref"}).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Spawns any object at the gear; a power entity on it gets the action's power factor.
class SpawnTemplateGearAction final : public APowerFactorGearAction
{
public:
    /// "_Template".
    Engine::Ptr<Engine::Prefab> m_Template;

    /// False without a template.
    bool TryTrigger(ABaseGearController<>& controller) override;
    Engine::Ptr<AGearAction> GetCopy() const override;
    /// Reads "_Template" ({"$ref"}).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Cogfront
