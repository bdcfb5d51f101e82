#pragma once

#include <cstddef>
#include <deque>
#include <vector>

namespace Engine::Detail
{

/// The enabled components of one kind, in order of enabling, for the engine systems that walk them each frame
/// (cameras, clip players, audio sources). A component enters when enabled and leaves when disabled or freed.
template <class T> class EnabledSet
{
public:
    /// Puts `component` last (taking it out first when it is in).
    static void Enter(T* component)
    {
        Leave(component);
        Items().push_back(component);
    }
    /// Takes `component` out.
    static void Leave(T* component) { std::erase(Items(), component); }
    /// The components, in order of enabling.
    static const std::vector<T*>& All() { return Items(); }
    /// Calls `action` with each live component that is active and enabled, over a copy of the set (so an action
    /// may enable or disable components).
    template <class F> static void ForEachActiveAndEnabled(F&& action)
    {
        // The copies are kept, one per depth of nested walks, so that a frame's walk allocates nothing once warm.
        const Walk walk;
        std::vector<T*>& components = walk.Copy;
        components.assign(Items().begin(), Items().end());
        for (T* component : components)
            if (component->IsAlive() && component->isActiveAndEnabled())
                action(*component);
    }

private:
    // A walk's copy of the set, emptied (its room kept) when the walk ends.
    struct Walk
    {
        Walk() : Copy(CopyAt(Depth())) { ++Depth(); }
        ~Walk()
        {
            Copy.clear();
            --Depth();
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

        std::vector<T*>& Copy;
    };
    static std::size_t& Depth()
    {
        static std::size_t depth = 0;
        return depth;
    }
    // A deque: the copies of outer walks stay put when a deeper one is added.
    static std::vector<T*>& CopyAt(std::size_t depth)
    {
        static std::deque<std::vector<T*>> copies;
        if (copies.size() <= depth)
            copies.emplace_back();
        return copies[depth];
    }
    static std::vector<T*>& Items()
    {
        static std::vector<T*> items;
        return items;
    }
};

} // namespace Engine::Detail
