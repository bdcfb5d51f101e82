#include "platform/tasks/BlockPool.h"

#include <utility>

namespace Engine::TaskDetail::BlockPool
{
namespace
{

// Releases a thread's free blocks when the thread ends; later frees go straight back to the heap.
struct Reaper
{
    bool Armed = false;

    ~Reaper()
    {
        FreeLists& lists = t_freeLists;
        for (std::size_t sizeClass = 0; sizeClass < Classes; ++sizeClass)
        {
            // Full, with no room for a spare: blocks freed from now on go back to the heap.
            lists.Counts[sizeClass] = MaxFreePerClass;
            if (FreeLists::Block* spare =
                    std::exchange(lists.Spares[sizeClass], reinterpret_cast<FreeLists::Block*>(Reaped)))
                FreeToHeap(spare);
            while (FreeLists::Block* block = lists.Heads[sizeClass])
            {
                lists.Heads[sizeClass] = block->Next;
                FreeToHeap(block);
            }
        }
    }
};

thread_local Reaper t_reaper;

} // namespace

void* AllocateFresh(std::size_t size)
{
    const std::size_t sizeClass = (size - 1) / Granule;
    if (Recycles && sizeClass < Classes)
    {
        // Whole classes, so that the block can serve any size of its class later.
        size = (sizeClass + 1) * Granule;
        t_reaper.Armed = true;
        return ::operator new(size, std::align_val_t{LineBytes});
    }
    return ::operator new(size);
}

void FreeToHeap(void* memory) noexcept { ::operator delete(memory, std::align_val_t{LineBytes}); }

} // namespace Engine::TaskDetail::BlockPool
