#pragma once

// Definitions built when a bubble is asked for: an authored definition with run-time data.

#include "platform/assets/Prefab.h"
#include "presentation/infobubbles/InfoBubbleDefinition.h"

namespace Vesk::InfoBubbles
{

/// A run-time definition over an authored one: its template and time-out are the base definition's (none, false
/// and 0 without one). `ARuntimeInfoBubbleDefinition<>` is the form over `InfoBubbleDefinition`.
template <class TDefinition = InfoBubbleDefinition>
class ARuntimeInfoBubbleDefinition : public Engine::Object, public IInfoBubbleDefinition
{
public:
    explicit ARuntimeInfoBubbleDefinition(Engine::Ptr<TDefinition> baseDefinition)
        : m_BaseDefinition(std::move(baseDefinition))
    {
    }

    /// The authored definition.
    const Engine::Ptr<TDefinition>& BaseDefinition() const { return m_BaseDefinition; }

    Engine::Ptr<Engine::Prefab> Template() const override
    {
        return m_BaseDefinition != nullptr ? m_BaseDefinition->Template() : nullptr;
    }
    bool HideAfterTime() const override { return m_BaseDefinition != nullptr && m_BaseDefinition->HideAfterTime(); }
    float ShowDuration() const override
    {
        return m_BaseDefinition != nullptr ? m_BaseDefinition->ShowDuration() : 0.0f;
    }

protected:
    Engine::Ptr<TDefinition> m_BaseDefinition;
};

/// A run-time definition carrying data for the bubble's views.
template <class TData, class TDefinition = InfoBubbleDefinition>
class RuntimeInfoBubbleDefinition : public ARuntimeInfoBubbleDefinition<TDefinition>
{
public:
    explicit RuntimeInfoBubbleDefinition(Engine::Ptr<TDefinition> baseDefinition)
        : ARuntimeInfoBubbleDefinition<TDefinition>(std::move(baseDefinition))
    {
    }
    RuntimeInfoBubbleDefinition(Engine::Ptr<TDefinition> baseDefinition, TData data)
        : ARuntimeInfoBubbleDefinition<TDefinition>(std::move(baseDefinition)), m_Data(std::move(data))
    {
    }

    /// The data.
    const TData& Data() const { return m_Data; }

protected:
    TData m_Data{};
};

} // namespace Vesk::InfoBubbles
