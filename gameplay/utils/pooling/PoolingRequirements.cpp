/*
 * Keeps one requirement per pair of pool ID and template, and turns the list into pools through
 * the registered pool manager. Callers set the counts through the shared pointers handed out here,
 * and InitializePools reads whatever the counts are when it runs.
 */
#include "gameplay/utils/pooling/PoolingRequirements.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "gameplay/utils/pooling/PoolManager.h"
#include "platform/pooling/SubPool.h"

namespace Cogfront
{

Engine::Ptr<PoolingRequirement>
PoolingRequirements::GetOrAddRequirement(const std::string& poolID, const Engine::Ptr<Engine::Prefab>& templateObject)
{
    Engine::Ptr<PoolingRequirement> requirement;
    if (TryGetRequirement(poolID, templateObject, requirement))
        return requirement;
    // Starts at 0, so a caller can add to the count in the same way for a new entry and an
    // existing one.
    requirement = Engine::MakeObject<PoolingRequirement>(poolID, templateObject, 0);
    _requirements.push_back(requirement);
    return requirement;
}

bool PoolingRequirements::TryGetRequirement(const std::string& poolID,
                                            const Engine::Ptr<Engine::Prefab>& templateObject,
                                            Engine::Ptr<PoolingRequirement>& requirement) const
{
    for (const Engine::Ptr<PoolingRequirement>& entry : _requirements)
        if (entry->IsSame(poolID, templateObject))
        {
            requirement = entry;
            return true;
        }
    requirement = nullptr;
    return false;
}

void PoolingRequirements::InitializePools() const
{
    const Engine::Ptr<PoolManager> manager = Vesk::Core::GlobalManager::AGame::Service<PoolManager>();
    if (!Engine::IsAlive(manager))
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<PoolingRequirements>() + "No pool manager - no pools made");
        return;
    }
    for (const Engine::Ptr<PoolingRequirement>& requirement : _requirements)
    {
        // Replaces a pool of this ID even if an earlier pass of the loop made it. With (LevelPool,
        // effect, 1) followed by (LevelPool, hint, 3), only the pool with hint remains.
        const Engine::Ptr<Engine::Pool> pool = manager->GetClearPool(requirement->PoolID());
        // Null for an empty ID, which the manager has already logged; the other requirements still
        // get their pools.
        if (!pool)
            continue;
        pool->CreateSubPool(Engine::MakeObject<Engine::SubPool>(requirement->Template(), requirement->Count(), false));
    }
}

} // namespace Cogfront
