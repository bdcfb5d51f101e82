#pragma once

// Recycles the small blocks tasks are made of (coroutine frames, task states, completion callbacks, cancellation
// states), per thread, so that a steady stream of tasks allocates nothing after warming up. Internal to the task
// library.
// Under AddressSanitizer every block goes straight back to the heap, so that a use after free is caught.

#include <cstddef>
#include <cstdint>
#include <new>

namespace Engine::TaskDetail::BlockPool
{

/// Blocks are kept in size classes of this many bytes.
inline constexpr std::size_t Granule = 16;
/// Size classes kept: blocks up to Granule * Classes bytes (a routine's frame with a few locals) are recycled,
/// larger ones are not.
inline constexpr std::size_t Classes = 64;
/// Free blocks kept per class and thread at most; the rest go back to the heap.
inline constexpr std::uint32_t MaxFreePerClass = 4096;
/// Bytes kept free per class and thread at most: fewer blocks of the larger classes are kept.
inline constexpr std::size_t MaxFreeBytesPerClass = 512 * 1024;
/// Free blocks kept in a class.
constexpr std::uint32_t MaxFreeIn(std::size_t sizeClass)
{
    const std::size_t blocks = MaxFreeBytesPerClass / ((sizeClass + 1) * Granule);
    return blocks < MaxFreePerClass ? static_cast<std::uint32_t>(blocks) : MaxFreePerClass;
}
/// Recycled blocks start on a cache line of their own, so that a task state (touched by the completing call and
/// the resumed frame alike) never straddles two lines.
inline constexpr std::size_t LineBytes = 64;

#if defined(__SANITIZE_ADDRESS__)
/// Whether blocks are recycled in this build.
inline constexpr bool Recycles = false;
#else
/// Whether blocks are recycled in this build.
inline constexpr bool Recycles = true;
#endif

/// The free blocks of one thread.
struct FreeLists
{
    struct Block
    {
        Block* Next;
    };
    // The block freed last in each class, kept out of the list: a state freed and the next one made at once (the
    // usual rhythm of a routine awaiting one source after another) cost a store and a load. Reaped from the end
    // of the thread on, so that a free keeps no block there.
    Block* Spares[Classes] = {};
    Block* Heads[Classes] = {};
    // Full from the end of the thread on, so that blocks freed later go back to the heap.
    std::uint32_t Counts[Classes] = {};
};

/// What a class's spare holds once the thread's blocks have been released (never a block's address): no block,
/// and no room for one.
inline constexpr std::uintptr_t Reaped = 1;

/// This thread's free blocks. Constant-initialised and trivially destroyed, so reaching it costs nothing;
/// the blocks go back to the heap when the thread ends.
inline thread_local constinit FreeLists t_freeLists;

/// Takes a block from the heap, arranging for this thread's free blocks to be released when it ends.
void* AllocateFresh(std::size_t size);
/// Gives a block of a recycled class back to the heap.
void FreeToHeap(void* memory) noexcept;

/// A block of at least `size` bytes, aligned like operator new.
[[gnu::always_inline]] inline void* Allocate(std::size_t size)
{
    if constexpr (Recycles)
    {
        const std::size_t sizeClass = (size - 1) / Granule;
        if (sizeClass < Classes)
        {
            FreeLists& lists = t_freeLists;
            // One comparison tells a block from both no block and Reaped.
            if (FreeLists::Block* spare = lists.Spares[sizeClass]; reinterpret_cast<std::uintptr_t>(spare) > Reaped)
            {
                lists.Spares[sizeClass] = nullptr;
                return spare;
            }
            if (FreeLists::Block* block = lists.Heads[sizeClass])
            {
                lists.Heads[sizeClass] = block->Next;
                --lists.Counts[sizeClass];
                return block;
            }
        }
    }
    return AllocateFresh(size);
}

/// Gives back a block that Allocate(size) returned.
[[gnu::always_inline]] inline void Free(void* memory, std::size_t size) noexcept
{
    if constexpr (Recycles)
    {
        const std::size_t sizeClass = (size - 1) / Granule;
        FreeLists& lists = t_freeLists;
        if (sizeClass < Classes)
        {
            auto* block = static_cast<FreeLists::Block*>(memory);
            if (!lists.Spares[sizeClass])
            {
                lists.Spares[sizeClass] = block;
                return;
            }
            if (lists.Counts[sizeClass] >= MaxFreeIn(sizeClass))
            {
                FreeToHeap(memory);
                return;
            }
            block->Next = lists.Heads[sizeClass];
            lists.Heads[sizeClass] = block;
            ++lists.Counts[sizeClass];
            return;
        }
    }
    ::operator delete(memory);
}

/// A standard allocator over the pool, for the shared states and lists of the task library.
template <class T> struct Allocator
{
    static_assert(alignof(T) <= alignof(std::max_align_t), "pool blocks are aligned like operator new");
    using value_type = T;

    Allocator() noexcept = default;
    template <class U> Allocator(const Allocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(Allocate(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t count) noexcept { Free(memory, count * sizeof(T)); }

    template <class U> bool operator==(const Allocator<U>&) const noexcept { return true; }
};

} // namespace Engine::TaskDetail::BlockPool
