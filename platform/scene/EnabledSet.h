#pragma once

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
        const std::vector<T*> components = Items();
        for (T* component : components)
            if (component->IsAlive() && component->isActiveAndEnabled())
                action(*component);
    }

private:
    static std::vector<T*>& Items()
    {
        static std::vector<T*> items;
        return items;
    }
};

} // namespace Engine::Detail
