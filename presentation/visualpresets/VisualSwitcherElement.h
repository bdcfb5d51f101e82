#pragma once

#include <memory>
#include <type_traits>

#include "platform/object/Object.h"
#include "platform/scene/Component.h"

namespace Vesk::VisualPresets
{

template <class... T> class VisualSwitcherElement;

/// How an element holds its target: a scene component weakly (the scene owns it), a plain record by reference.
template <class TTarget>
using SwitcherTargetHolder =
    std::conditional_t<std::is_base_of_v<Engine::Object, TTarget>, Engine::Weak<TTarget>, std::shared_ptr<TTarget>>;

/// One target of a switcher with the id of the slot it shows; elements are equal when their targets are the
/// same object.
template <class TTarget, class TVisualID> class VisualSwitcherElement<TTarget, TVisualID>
{
public:
    VisualSwitcherElement() = default;
    VisualSwitcherElement(const std::shared_ptr<TTarget>& target, Engine::Ptr<TVisualID> visualId, bool enabled = true)
        : m_Enabled(enabled), m_Target(target), m_VisualId(std::move(visualId))
    {
    }

    bool Enabled() const { return m_Enabled; }
    /// The target; none when unset or no longer held by anyone (a destroyed component may still be answered).
    std::shared_ptr<TTarget> Target() const
    {
        if constexpr (std::is_base_of_v<Engine::Object, TTarget>)
            return m_Target.lock();
        else
            return m_Target;
    }
    const Engine::Ptr<TVisualID>& VisualId() const { return m_VisualId; }

    friend bool operator==(const VisualSwitcherElement& a, const VisualSwitcherElement& b)
    {
        return a.Target() == b.Target();
    }

private:
    bool m_Enabled = true;
    SwitcherTargetHolder<TTarget> m_Target;
    Engine::Ptr<TVisualID> m_VisualId;
};

/// An element whose target is any component.
template <class TVisualID>
class VisualSwitcherElement<TVisualID> : public VisualSwitcherElement<Engine::Component, TVisualID>
{
public:
    using VisualSwitcherElement<Engine::Component, TVisualID>::VisualSwitcherElement;
};

} // namespace Vesk::VisualPresets
