#pragma once

#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"

namespace Cogfront
{

class ABaseGearDefinition;
class ABaseGearPlacementStrategy;

/// A gear a mission starts with, fixed in its slot or movable.
class PredefinedGridEntry : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    /// "_GearDefinition".
    const Engine::Ptr<ABaseGearDefinition>& GearDefinition() const { return m_GearDefinition; }
    void SetGearDefinition(Engine::Ptr<ABaseGearDefinition> definition) { m_GearDefinition = std::move(definition); }
    /// "_IsImmovable" (true): whether the placed gear is fixed in its slot.
    bool IsImmovable() const { return m_IsImmovable; }
    void SetIsImmovable(bool value) { m_IsImmovable = value; }

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<ABaseGearDefinition> m_GearDefinition;
    bool m_IsImmovable = true;
};

/// A predefined gear with the strategy that picks its cell.
class RandomPredefinedGridEntry final : public PredefinedGridEntry
{
public:
    /// "_PlacementStrategy".
    const Engine::Ptr<ABaseGearPlacementStrategy>& PlacementStrategy() const { return m_PlacementStrategy; }
    void SetPlacementStrategy(Engine::Ptr<ABaseGearPlacementStrategy> strategy)
    {
        m_PlacementStrategy = std::move(strategy);
    }

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<ABaseGearPlacementStrategy> m_PlacementStrategy;
};

/// The grid a mission starts with: its predefined gears, placed in list order at level start.
class LevelGridConfig final : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    /// "_PredefinedGears".
    const std::vector<Engine::Ptr<RandomPredefinedGridEntry>>& PredefinedGears() const { return m_PredefinedGears; }
    void SetPredefinedGears(std::vector<Engine::Ptr<RandomPredefinedGridEntry>> gears)
    {
        m_PredefinedGears = std::move(gears);
    }

    /// Reads "_PredefinedGears" (inline entries; an empty one is reported and left out).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    std::vector<Engine::Ptr<RandomPredefinedGridEntry>> m_PredefinedGears;
};

} // namespace Cogfront
