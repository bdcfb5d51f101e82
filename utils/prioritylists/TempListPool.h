#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <ranges>
#include <utility>
#include <vector>

#include "platform/object/Object.h"

namespace Vesk::DataStructures::PriorityCollections
{

/// The pool of idle temporary lists of one list type: at most `PoolSize` idle lists, none with a capacity above
/// `MaxCapacity`. A list handed out goes back when its last reference is released (emptied first), so a list can
/// never be idle and in use at once, and one dropped by an exception still returns. Taking and giving back lock.
template <class TList> class TempListPool
{
public:
    // Each lent list's deleter holds the pool, so the pool outlives every list it lent.
    struct GiveBack
    {
        std::shared_ptr<TempListPool> pool;
        void operator()(TList* list) const { pool->Return(std::unique_ptr<TList>(list)); }
    };
    /// A borrowed list: the only owner; the list goes back to the pool (emptied) when the lease ends.
    using Lease = std::unique_ptr<TList, GiveBack>;

    /// The largest capacity a list may have to be kept.
    static constexpr int32_t MaxCapacity = 512;
    /// The most idle lists kept.
    static constexpr int32_t PoolSize = 10;

    /// An idle list, or a new empty one.
    static Engine::Ptr<TList> GetList() { return Lend(Instance()->Take()); }
    /// An idle list whose capacity is raised to `count` when smaller, or a new one with room for `count`
    /// (a negative count counts as 0).
    static Engine::Ptr<TList> GetList(int32_t count)
    {
        std::unique_ptr<TList> list = Instance()->Take();
        list->EnsureCapacity(count);
        return Lend(std::move(list));
    }
    /// An idle (or new) list filled by Add of each element of `collection`, absent ones included.
    template <std::ranges::input_range R> static Engine::Ptr<TList> GetList(const R& collection)
    {
        std::unique_ptr<TList> list = Instance()->Take();
        for (const auto& item : collection)
            list->Add(item);
        return Lend(std::move(list));
    }

    /// An idle list, or a new empty one, held by a lease that gives it back when it ends; unlike GetList it
    /// allocates nothing once the pool has an idle list (no shared ownership), for per-frame scratch use.
    static Lease Borrow() { return Lease(Instance()->Take().release(), GiveBack{Instance()}); }

    /// How many idle lists the pool holds.
    static int32_t IdleCount()
    {
        const auto pool = Instance();
        std::lock_guard lock(pool->_mutex);
        return static_cast<int32_t>(pool->_idle.size());
    }

private:
    static const std::shared_ptr<TempListPool>& Instance()
    {
        static const std::shared_ptr<TempListPool> pool = std::make_shared<TempListPool>();
        return pool;
    }

    static Engine::Ptr<TList> Lend(std::unique_ptr<TList> list)
    {
        return Engine::Ptr<TList>(list.release(), GiveBack{Instance()});
    }

    std::unique_ptr<TList> Take()
    {
        {
            std::lock_guard lock(_mutex);
            if (!_idle.empty())
            {
                std::unique_ptr<TList> list = std::move(_idle.back());
                _idle.pop_back();
                return list;
            }
        }
        return std::make_unique<TList>();
    }

    void Return(std::unique_ptr<TList> list)
    {
        list->Clear();
        if (list->Capacity() > MaxCapacity)
            return;
        std::lock_guard lock(_mutex);
        if (static_cast<int32_t>(_idle.size()) < PoolSize)
            _idle.push_back(std::move(list));
    }

    std::mutex _mutex;
    std::vector<std::unique_ptr<TList>> _idle;
};

} // namespace Vesk::DataStructures::PriorityCollections

namespace Vesk::DataStructures::PriorityCollections
{

/// What the temporary list types add to their list type TBase: taking lists from the pool of TSelf, and Dispose.
template <class TBase, class TSelf> class PooledTempList : public TBase
{
    using Pool = TempListPool<TSelf>;

public:
    /// The largest capacity a list may have to go back to the pool.
    static constexpr int32_t MaxCapacity = Pool::MaxCapacity;

    /// The list type's constructors make lists outside the pool (use GetList).
    using TBase::TBase;

    /// An idle list from the pool, or a new empty one.
    static Engine::Ptr<TSelf> GetList() { return Pool::GetList(); }
    /// An idle list whose capacity is raised to `count` when smaller, or a new one with room for `count`.
    static Engine::Ptr<TSelf> GetList(int32_t count) { return Pool::GetList(count); }
    /// An idle (or new) list filled by Add of each element of `collection`.
    template <std::ranges::input_range R> static Engine::Ptr<TSelf> GetList(const R& collection)
    {
        return Pool::GetList(collection);
    }
    /// How many idle lists of this type the pool holds.
    static int32_t IdleCount() { return Pool::IdleCount(); }
    /// Nothing to prepare: each type's pool is made at its first use.
    static void Initialize() {}

    /// Empties the list at once; it goes back to the pool when its last reference is released.
    void Dispose() { this->Clear(); }
};

} // namespace Vesk::DataStructures::PriorityCollections
