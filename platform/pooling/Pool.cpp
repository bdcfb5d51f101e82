/*
 * Reuses instances of templates instead of creating and destroying them each time. A pool keeps
 * one sub-pool per template, and an instance moves between that sub-pool's waiting and spawned
 * lists: Spawn takes one from the waiting list or makes one, and Despawn puts it back. Both lists
 * hold weak references, so other code may destroy an instance at any time. Activation and
 * callbacks run foreign code that may call back into the pool, so the lists are updated before
 * such calls and copied before loops that make them.
 */
#include "platform/pooling/Pool.h"

#include <algorithm>

#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/CallbackGuard.h"
#include "platform/diagnostics/Log.h"
#include "platform/json/Json.h"
#include "platform/pooling/IPoolCallbacks.h"
#include "platform/pooling/IPoolRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"

namespace Engine
{

namespace
{
Pool::RegistryLocator& Locator()
{
    static Pool::RegistryLocator locator;
    return locator;
}

std::string WithoutCloneSuffix(std::string name)
{
    static constexpr std::string_view Clone = "(Clone)";
    // Removes every occurrence, wherever it stands: "Coin(Clone)(Clone)" becomes "Coin".
    for (size_t found = name.find(Clone); found != std::string::npos; found = name.find(Clone))
        name.erase(found, Clone.size());
    return name;
}

template <class Hook> void TellCallbacks(const Ptr<GameObject>& instance, Hook hook)
{
    for (const Ptr<IPoolCallbacks>& callbacks : instance->GetComponentsInChildren<IPoolCallbacks>(true))
        Detail::Guarded([&] { hook(*callbacks); });
}

// An expired entry locks to null and would therefore match a null `instance`. Callers must check
// that the instance is alive first, as IsSpawned and Despawn do.
bool Holds(const std::vector<Weak<GameObject>>& instances, const GameObject* instance)
{
    return std::any_of(instances.begin(), instances.end(),
                       [instance](const Weak<GameObject>& held) { return held.lock().get() == instance; });
}
} // namespace

void Pool::SetRegistryLocator(RegistryLocator locator) { Locator() = std::move(locator); }

void Pool::ResetForTests() { Locator() = nullptr; }

Pool::Pool() = default;

Pool::~Pool() = default;

void Pool::Awake()
{
    if (_poolName.empty())
        _poolName = WithoutCloneSuffix(gameObject()->Name());
    // Set before foreign code can run, so a sub-pool created from here on is preloaded by
    // CreateSubPool itself. If it is also in the copy below, its _preloaded flag makes the second
    // call do nothing.
    _awake = true;
    if (Locator())
        if (Ptr<IPoolRegistry> registry = Locator()())
        {
            _registry = registry;
            registry->AddPool(SharedAs<Pool>());
        }
    // A copy: preloading wakes instances, whose code may add sub-pools.
    const std::vector<Ptr<SubPool>> subPools = _subPools;
    for (const Ptr<SubPool>& subPool : subPools)
        Preload(*subPool);
}

void Pool::OnDestroy()
{
    const Ptr<IPoolRegistry> registry = _registry.lock();
    if (!registry)
        return;
    const Ptr<Pool> self = SharedAs<Pool>();
    // The registry may have dropped this pool already, so it is asked first.
    if (registry->ContainsPool(self))
        registry->RemovePool(self);
}

// Refuses a null sub-pool, a template that is not alive and a second sub-pool for the same
// template. Before Awake the sub-pool is only stored, and Awake preloads it.
bool Pool::CreateSubPool(const Ptr<SubPool>& subPool)
{
    if (!subPool || !Engine::IsAlive(subPool->prefab()))
    {
        ENGINE_LOGF_ERROR("[Pool] '{}': a sub-pool needs a template", _poolName);
        return false;
    }
    if (GetSubPool(subPool->prefab()))
    {
        ENGINE_LOGF_ERROR("[Pool] '{}' already keeps a sub-pool of '{}'", _poolName, subPool->prefab()->Name());
        return false;
    }
    _subPools.push_back(subPool);
    if (_awake)
        Preload(*subPool);
    return true;
}

Ptr<SubPool> Pool::GetSubPool(const Ptr<Prefab>& prefab) const
{
    for (const Ptr<SubPool>& subPool : _subPools)
        if (subPool->prefab() == prefab)
            return subPool;
    return nullptr;
}

Ptr<GameObject> Pool::MakeInstance(SubPool& subPool)
{
    Ptr<GameObject> instance = Instantiate(subPool.prefab(), transform());
    if (instance)
        instance->SetActive(false);
    return instance;
}

void Pool::Preload(SubPool& subPool)
{
    if (subPool._preloaded)
        return;
    // Set before the first instance is made, so a nested call cannot preload twice. It stays set
    // after a failure, so a broken template is not tried again.
    subPool._preloaded = true;
    // Tops up to the amount: with a totalCount of 2 and a preloadAmount of 5, three are made.
    for (int i = subPool.totalCount(); i < subPool.preloadAmount(); ++i)
    {
        Ptr<GameObject> instance = MakeInstance(subPool);
        if (!instance)
            return; // the template is broken: logged by Instantiate
        subPool._despawned.push_back(instance);
    }
}

Ptr<GameObject> Pool::Spawn(const Ptr<Prefab>& prefab) { return SpawnPlaced(prefab, nullptr); }

Ptr<GameObject> Pool::Spawn(const Ptr<Prefab>& prefab, Vector3 position, Quaternion rotation)
{
    return Spawn(prefab, position, rotation, nullptr);
}

Ptr<GameObject> Pool::Spawn(const Ptr<Prefab>& prefab, Vector3 position, Quaternion rotation,
                            const Ptr<Transform>& parent)
{
    return SpawnPlaced(prefab, [&](GameObject& instance) {
        // A null or destroyed parent falls back to the pool's own transform. The pose is set after
        // the parent, so changing the parent cannot disturb it.
        instance.transform()->SetParent(Engine::IsAlive(parent) ? parent : transform(), false);
        instance.transform()->SetPositionAndRotation(position, rotation);
    });
}

// All Spawn overloads end here. A template without a sub-pool gets one on the spot; null is
// returned for a missing template or when no instance could be made.
Ptr<GameObject> Pool::SpawnPlaced(const Ptr<Prefab>& prefab, const std::function<void(GameObject&)>& place)
{
    if (!Engine::IsAlive(prefab))
    {
        ENGINE_LOGF_ERROR("[Pool] '{}': cannot spawn a missing template", _poolName);
        return nullptr;
    }
    Ptr<SubPool> subPool = GetSubPool(prefab);
    if (!subPool)
    {
        subPool = MakeObject<SubPool>(prefab);
        CreateSubPool(subPool);
    }
    subPool->Prune();
    Ptr<GameObject> instance;
    if (!subPool->_despawned.empty())
    {
        // The instance that has waited longest goes first, since Despawn adds at the back.
        instance = subPool->_despawned.front().lock();
        subPool->_despawned.erase(subPool->_despawned.begin());
    }
    else
        instance = MakeInstance(*subPool);
    if (!instance)
        return nullptr;
    // Listed before it wakes, so code that runs on activation already finds it spawned and may
    // despawn it.
    subPool->_spawned.push_back(instance);
    // Placed while still inactive, so that it wakes where it belongs.
    if (place)
        place(*instance);
    instance->SetActive(true);
    TellCallbacks(instance, [this](IPoolCallbacks& callbacks) { callbacks.OnSpawned(*this); });
    return instance;
}

Ptr<SubPool> Pool::SubPoolOfSpawned(const Ptr<GameObject>& instance) const
{
    for (const Ptr<SubPool>& subPool : _subPools)
        if (Holds(subPool->_spawned, instance.get()))
            return subPool;
    return nullptr;
}

bool Pool::IsSpawned(const Ptr<GameObject>& instance) const
{
    return Engine::IsAlive(instance) && SubPoolOfSpawned(instance) != nullptr;
}

bool Pool::Despawn(const Ptr<GameObject>& instance)
{
    const Ptr<SubPool> subPool = Engine::IsAlive(instance) ? SubPoolOfSpawned(instance) : nullptr;
    if (!subPool)
    {
        ENGINE_LOGF_ERROR("[Pool] '{}': '{}' is no object this pool has spawned", _poolName,
                          Engine::IsAlive(instance) ? instance->Name() : std::string("a missing object"));
        return false;
    }
    // Taken off the list before the callbacks, so a callback that despawns the same object gets
    // the error and false instead of recursing.
    std::erase_if(subPool->_spawned, [&](const Weak<GameObject>& held) { return held.lock() == instance; });
    TellCallbacks(instance, [this](IPoolCallbacks& callbacks) { callbacks.OnDespawned(*this); });
    // Waiting only once it is put away: a callback may have destroyed it.
    if (Engine::IsAlive(instance))
    {
        instance->SetActive(false);
        instance->transform()->SetParent(transform(), false);
        subPool->_despawned.push_back(instance);
    }
    Cull(*subPool);
    return true;
}

void Pool::DespawnAll()
{
    for (const Ptr<SubPool>& subPool : std::vector<Ptr<SubPool>>(_subPools))
    {
        subPool->Prune();
        // Works on a copy because Despawn erases from the list. Each instance is checked again, as
        // an earlier callback may have despawned or destroyed it.
        for (const Weak<GameObject>& held : std::vector<Weak<GameObject>>(subPool->_spawned))
            if (Ptr<GameObject> instance = held.lock(); IsSpawned(instance))
                Despawn(instance);
    }
}

void Pool::Cull(SubPool& subPool)
{
    subPool.Prune();
    if (!subPool.cullDespawned())
        return;
    // Only waiting instances are culled. With a total of 12, a cullAbove of 10 and one waiting,
    // that one goes and the loop ends on the empty list.
    while (subPool.totalCount() > subPool.cullAbove() && !subPool._despawned.empty())
    {
        Ptr<GameObject> culled = subPool._despawned.front().lock();
        // Erased here because Destroy takes effect only at the frame's end, while the count must
        // fall within this loop.
        subPool._despawned.erase(subPool._despawned.begin());
        Destroy(culled);
    }
}

void Pool::ReadFields(const Json& fields, AssetLoadContext& context)
{
    context.Read(fields, "poolName", _poolName);
    context.ReadArray(fields, "subPools", [&](const Json& element, int) {
        Ptr<Prefab> prefab;
        int32_t preloadAmount = 0;
        bool cullDespawned = false;
        context.ReadNonNegative(element, "preloadAmount", preloadAmount);
        context.Read(element, "cullDespawned", cullDespawned);
        auto subPool = MakeObject<SubPool>(nullptr, preloadAmount, cullDespawned);
        // Leaves out this entry only; the remaining ones are still read.
        if (!context.ReadReference(element, "template", subPool->_prefab) || !subPool->prefab())
        {
            context.NonFatalError("template", "must refer to a template; the sub-pool is left out");
            return;
        }
        // Starts from the sub-pool's own default, which stays when no value is read.
        int32_t cullAbove = subPool->cullAbove();
        if (context.ReadNonNegative(element, "cullAbove", cullAbove))
            subPool->SetCullAbove(cullAbove);
        if (GetSubPool(subPool->prefab()))
        {
            context.NonFatalError("template", "'" + subPool->prefab()->Name() + "' has a sub-pool already; left out");
            return;
        }
        // Added directly, without preloading; Awake does that later.
        _subPools.push_back(subPool);
    });
}

} // namespace Engine
