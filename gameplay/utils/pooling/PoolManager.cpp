/*
 * Keeps a list of named pools in the order they registered, and creates, finds and destroys them.
 * Creating a pool does not enter it in the list directly: the pool does so itself when it wakes,
 * through the registry locator and AddPool. AddPool refuses a taken name, so each name occurs once
 * and a linear search by name is unambiguous. Destroying by name drops the entry before the
 * object, because the object lives on until the end of the frame.
 */
#include "gameplay/utils/pooling/PoolManager.h"

#include <algorithm>

#include "core/extensions/StringExtensions.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/runtime/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"

namespace Cogfront
{

using Vesk::Core::LogHeader;

void PoolManager::UseAsPoolRegistry()
{
    // Looks the service up at each call instead of capturing a manager, so the answer follows
    // whichever manager is registered at that moment.
    Engine::Pool::SetRegistryLocator([]() -> Engine::Ptr<Engine::IPoolRegistry> {
        return Vesk::Core::GlobalManager::AGame::Service<PoolManager>();
    });
}

void PoolManager::Awake()
{
    // The locator resolves the service only when called, so it can be installed before the base
    // class has run its own Awake.
    UseAsPoolRegistry();
    AServiceManager<PoolManager>::Awake();
}

bool PoolManager::IsEmptyName(const std::string& poolName)
{
    return Vesk::Core::ExtensionMethods::StringExtensions::IsNullEmptyOrWhitespace(poolName);
}

void PoolManager::LogEmptyName()
{
    VDEBUG_LOG_ERROR(LogHeader::For<PoolManager>() + "Pool with empty name is not allowed!");
}

// Matches the whole name exactly, case included, and gives end() when there is none. An erase or
// insert in _pools can invalidate the iterator.
PoolManager::PoolList::const_iterator PoolManager::Find(const std::string& poolName) const
{
    return std::find_if(_pools.begin(), _pools.end(),
                        [&poolName](const auto& entry) { return entry.first == poolName; });
}

Engine::Ptr<Engine::Pool> PoolManager::CreatePool(const std::string& poolName)
{
    if (IsEmptyName(poolName))
    {
        LogEmptyName();
        return nullptr;
    }
    // Checked before the object is made: AddPool would refuse the duplicate only once it woke,
    // leaving an unregistered pool under this manager.
    if (ContainsPool(poolName))
        return nullptr;
    const Engine::Ptr<Engine::GameObject> object = Engine::GameObject::Create(poolName, transform());
    // Named before it wakes, so it registers under exactly poolName.
    object->SetActive(false);
    Engine::Ptr<Engine::Pool> pool = object->AddComponent<Engine::Pool>();
    pool->SetPoolName(poolName);
    // Waking the pool makes it register through AddPool, so the created signal has been dispatched
    // before this method returns.
    object->SetActive(true);
    return pool;
}

Engine::Ptr<Engine::Pool> PoolManager::GetOrCreatePool(const std::string& poolName)
{
    if (IsEmptyName(poolName))
    {
        LogEmptyName();
        return nullptr;
    }
    const auto found = Find(poolName);
    return found != _pools.end() ? found->second : CreatePool(poolName);
}

Engine::Ptr<Engine::Pool> PoolManager::GetClearPool(const std::string& poolName)
{
    // DestroyPool logs an error for an unknown name, and here an absent pool is normal. An empty
    // name counts as absent too, so only CreatePool logs it.
    if (ContainsPool(poolName))
        DestroyPool(poolName);
    return CreatePool(poolName);
}

bool PoolManager::ContainsPool(const std::string& poolName) const
{
    return !IsEmptyName(poolName) && Find(poolName) != _pools.end();
}

bool PoolManager::ContainsPool(const Engine::Ptr<Engine::Pool>& pool) const
{
    // Compares the pool itself and not its name, so an unregistered pool that shares a registered
    // name gives false.
    return std::any_of(_pools.begin(), _pools.end(), [&pool](const auto& entry) { return entry.second == pool; });
}

void PoolManager::AddPool(const Engine::Ptr<Engine::Pool>& pool)
{
    if (!pool)
    {
        VDEBUG_LOG_ERROR(LogHeader::For<PoolManager>() + "No pool to add");
        return;
    }
    const std::string& name = pool->poolName();
    if (IsEmptyName(name))
    {
        LogEmptyName();
        return;
    }
    // The first pool of a name wins; the later one is left untouched and unregistered.
    if (Find(name) != _pools.end())
    {
        VDEBUG_LOG_ERROR(LogHeader::For<PoolManager>() + "A pool with the name '" + name +
                         "' already exists. This should only happen if a pool with this name is added to a scene "
                         "twice.");
        return;
    }
    _pools.emplace_back(name, pool);
    // Comes after the entry is stored, so a listener can already find the pool by name.
    _poolCreatedSignal.Dispatch(pool);
}

bool PoolManager::RemovePool(const Engine::Ptr<Engine::Pool>& pool)
{
    if (!pool)
        return false;
    // Outside play an unknown pool is no error, and the method still returns true for it.
    if (Engine::Application::isPlaying() && !ContainsPool(pool))
    {
        VDEBUG_LOG_ERROR(LogHeader::For<PoolManager>() + "PoolManager: Unable to remove '" + pool->poolName() +
                         "'. Pool not in PoolManager");
        return false;
    }
    // Only this pool's own entry: outside play an unregistered pool may share a registered pool's name.
    const auto found = Find(pool->poolName());
    if (found != _pools.end() && found->second == pool)
        _pools.erase(found);
    return true;
}

bool PoolManager::DestroyPool(const std::string& poolName)
{
    if (IsEmptyName(poolName))
    {
        LogEmptyName();
        return false;
    }
    const auto found = Find(poolName);
    if (found == _pools.end())
    {
        VDEBUG_LOG_ERROR(LogHeader::For<PoolManager>() + "PoolManager: Unable to destroy '" + poolName +
                         "'. Not in PoolManager");
        return false;
    }
    // Copied out because the erase invalidates `found`. With the entry gone first, the name is
    // free for a new pool in the same frame.
    const Engine::Ptr<Engine::Pool> pool = found->second;
    _pools.erase(found);
    if (Engine::IsAlive(pool))
        Engine::Destroy(pool->gameObject());
    return true;
}

void PoolManager::DestroyAllPools()
{
    // Forgotten first, so the pools' own removal finds nothing to remove.
    const PoolList pools = std::move(_pools);
    // Makes the empty state explicit instead of relying on what the move left behind.
    _pools.clear();
    for (const auto& entry : pools)
        if (Engine::IsAlive(entry.second))
            Engine::Destroy(entry.second->gameObject());
}

bool PoolManager::TryGetPool(const std::string& poolName, Engine::Ptr<Engine::Pool>& pool) const
{
    // Cleared up front, so a caller that passes in an old pool does not keep it when the result is
    // false.
    pool = nullptr;
    if (IsEmptyName(poolName))
    {
        LogEmptyName();
        return false;
    }
    const auto found = Find(poolName);
    if (found == _pools.end())
        return false;
    pool = found->second;
    return true;
}

std::string PoolManager::ToString() const
{
    std::string text = "[";
    for (size_t i = 0; i < _pools.size(); ++i)
        text += (i == 0 ? "" : ", ") + _pools[i].first;
    return text + "]";
}

} // namespace Cogfront
