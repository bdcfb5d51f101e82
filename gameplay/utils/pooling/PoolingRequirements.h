#pragma once

#include <string>
#include <vector>

#include "gameplay/utils/pooling/PoolingRequirement.h"
#include "platform/object/Object.h"

namespace Cogfront
{

/// A list of (pool, template, count) entries that creates and preloads pools in one step.
class PoolingRequirements final : public Engine::Object
{
public:
    const std::vector<Engine::Ptr<PoolingRequirement>>& Requirements() const { return _requirements; }

    /// The requirement of (poolID, template), appended with a count of 0 when there is none.
    Engine::Ptr<PoolingRequirement> GetOrAddRequirement(const std::string& poolID,
                                                        const Engine::Ptr<Engine::Prefab>& templateObject);
    /// The requirement of (poolID, template); null and false when there is none.
    bool TryGetRequirement(const std::string& poolID, const Engine::Ptr<Engine::Prefab>& templateObject,
                           Engine::Ptr<PoolingRequirement>& requirement) const;
    /// For each requirement in order: a fresh pool of its ID from the pool manager, with a sub-pool of its template
    /// preloading its count (culling off). Logged and skipped without a pool manager.
    void InitializePools() const;

private:
    std::vector<Engine::Ptr<PoolingRequirement>> _requirements;
};

} // namespace Cogfront
