#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "utils/conditions/ICondition.h"

namespace Vesk::TaskQueue
{

/// A task of a task queue: a priority (lower runs first), an optional condition that must hold for it to run, and
/// its work, awaited by the queue before the next task starts. Authored polymorphically inside a queue definition.
class AQueueableTask : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    AQueueableTask() = default;
    explicit AQueueableTask(int priority) : m_Priority(priority) {}

    /// The task's work; `cancellationToken` is cancelled when the queue's run is cancelled.
    virtual Engine::Task<> Execute(Engine::CancellationToken cancellationToken) = 0;

    /// The priority (authored as "_Priority").
    int Priority() const { return m_Priority; }
    /// Sets the priority.
    void SetPriority(int priority) { m_Priority = priority; }
    /// The condition (authored as "_Condition"), or null: the task always runs.
    const Engine::Ptr<Conditions::ICondition>& Condition() const { return m_Condition; }
    /// Sets the condition.
    void SetCondition(Engine::Ptr<Conditions::ICondition> condition) { m_Condition = std::move(condition); }
    /// Whether the queue drops the task just before it runs it.
    bool IsOnce() const { return _once; }
    /// Sets whether the queue drops the task just before it runs it.
    void SetOnce(bool once) { _once = once; }

    /// Reads "_Priority" and "_Condition"; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Authored as "_Priority".
    int m_Priority = 0;
    /// Authored as "_Condition".
    Engine::Ptr<Conditions::ICondition> m_Condition;

private:
    bool _once = false;
};

} // namespace Vesk::TaskQueue
