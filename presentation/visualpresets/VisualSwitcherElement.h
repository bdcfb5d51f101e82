#pragma once

#include <memory>
#include <type_traits>

#include "platform/assets/AssetLoadContext.h"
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
    /// Sets the target: scene components are bound in code, authored data cannot name them.
    void SetTarget(const std::shared_ptr<TTarget>& target) { m_Target = target; }

    /// Reads "_Enabled", "_VisualId" (a reference to an id asset of this kind) and, for a plain-record target,
    /// "_Target" through the record's own fields.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
    {
        context.Read(fields, "_Enabled", m_Enabled);
        // The switcher that reads its elements keeps them all, so the unload's reset of this field never dangles.
        context.ReadReference(fields, "_VisualId", m_VisualId);
        if constexpr (!std::is_base_of_v<Engine::Object, TTarget> &&
                      requires(TTarget& target) { target.ReadFields(fields, context); })
        {
            auto target = m_Target != nullptr ? m_Target : std::make_shared<TTarget>();
            if (context.ReadObject(fields, "_Target", [&target, &context](const Engine::Json& object) {
                    target->ReadFields(object, context);
                }))
                m_Target = target;
        }
    }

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
