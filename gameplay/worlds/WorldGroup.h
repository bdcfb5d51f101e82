#pragma once

#include <cstdint>
#include <vector>

#include "core/definitions/EnhancedScriptableObject.h"
#include "platform/assets/ValidationResult.h"
#include "platform/object/Object.h"

namespace Cogfront
{

class WorldDefinition;

/// The campaign's worlds: the authored ones in order, then the looping ones in a cycle, so the campaign never ends.
class WorldGroup : public Vesk::Core::Data::EnhancedScriptableObject, public Engine::IAuthoringValidation
{
public:
    /// The worlds played first, in order.
    const std::vector<Engine::Ptr<WorldDefinition>>& Worlds() const { return m_Worlds; }
    /// The worlds played, in a cycle, once `Worlds` is exhausted.
    const std::vector<Engine::Ptr<WorldDefinition>>& LoopingWorlds() const { return m_LoopingWorlds; }
    /// Replaces both lists (groups made in code).
    void SetWorlds(std::vector<Engine::Ptr<WorldDefinition>> worlds, std::vector<Engine::Ptr<WorldDefinition>> looping)
    {
        m_Worlds = std::move(worlds);
        m_LoopingWorlds = std::move(looping);
    }

    /// The world at `index`: an authored one inside `Worlds`, else looping world (index - worlds) mod loops. Null
    /// (logged) for a negative index, or past `Worlds` without looping worlds.
    Engine::Ptr<WorldDefinition> GetWorldDefinition(int32_t index) const;
    /// True with the authored world after `index` (looping worlds are not considered); else false with null.
    bool TryGetNextWorldDefinition(int32_t index, Engine::Ptr<WorldDefinition>& next) const;
    /// True with the authored world before `index` when `index` is at least 1; else false with null.
    bool TryGetPreviousWorldDefinition(int32_t index, Engine::Ptr<WorldDefinition>& previous) const;

    /// Reads "_Worlds" and "_LoopingWorlds" (references; empty entries are reported and left out).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    /// Without a looping world the campaign ends after `Worlds`: an error.
    void ValidateAuthoring(Engine::ValidationResult& result) const override;

private:
    std::vector<Engine::Ptr<WorldDefinition>> m_Worlds;
    std::vector<Engine::Ptr<WorldDefinition>> m_LoopingWorlds;
};

} // namespace Cogfront
