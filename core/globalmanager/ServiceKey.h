#pragma once

#include <atomic>
#include <cstdint>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Vesk::Core::GlobalManager
{

/// A registry key: the type identity plus a dense per-type slot, so a lookup is one array index.
struct ServiceKey
{
    /// The key type.
    std::type_index Type;
    /// The key type's slot in the fast lookup table.
    uint32_t Slot;

    /// The key of T (const and volatile do not make another key).
    template <class T> static ServiceKey Of()
    {
        using Key = std::remove_cv_t<T>;
        return ServiceKey{std::type_index(typeid(Key)), SlotOf<Key>()};
    }

private:
    // Assigned on first use and fixed for the process.
    template <class Key> static uint32_t SlotOf()
    {
        static const uint32_t slot = NextSlot();
        return slot;
    }

    // Thread-safe; inline, so the whole process shares one counter.
    static uint32_t NextSlot()
    {
        static std::atomic<uint32_t> nextSlot{0};
        return nextSlot.fetch_add(1, std::memory_order_relaxed);
    }
};

} // namespace Vesk::Core::GlobalManager
