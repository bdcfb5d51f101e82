#pragma once

#include <type_traits>

#include "platform/scene/Behaviour.h"
#include "view/views/AViewBehaviour.h"

namespace Vesk::View
{

/// A view behaviour that enables a component of type T while its view is shown and disables it while hidden. The
/// component is the one set, else the first T on the same object.
template <class T> class AComponentEnablingViewBehaviour : public AViewBehaviour
{
    static_assert(std::is_base_of_v<Engine::Behaviour, T>, "the switched component must be a Behaviour");

public:
    /// The switched component, or null.
    Engine::Ptr<T> Component() const { return _component.lock(); }
    /// Sets the switched component and gives it the view's state.
    void SetComponent(const Engine::Ptr<T>& component)
    {
        _component = component;
        Apply();
    }

protected:
    void Awake() override
    {
        if (_component.expired())
            for (const Engine::Ptr<T>& candidate : GetComponents<T>())
                if (static_cast<const void*>(candidate.get()) != static_cast<const void*>(this))
                {
                    _component = candidate;
                    break;
                }
        AViewBehaviour::Awake();
        Apply();
    }
    void OnShow() override
    {
        AViewBehaviour::OnShow();
        Apply();
    }
    void OnHide() override
    {
        AViewBehaviour::OnHide();
        Apply();
    }

private:
    void Apply()
    {
        if (Engine::Ptr<T> component = _component.lock(); Engine::IsAlive(component))
            component->SetEnabled(IsVisible());
    }

    Engine::Weak<T> _component;
};

} // namespace Vesk::View
