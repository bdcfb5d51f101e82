#pragma once

#include <vector>

#include "data/time/UDateTime.h"
#include "data/time/UTimeSpan.h"
#include "platform/json/JsonFwd.h"
#include "platform/object/Object.h"
#include "platform/signals/Signal.h"
#include "platform/time/DateTime.h"

namespace Vesk::View
{
class WindowDefinition;
} // namespace Vesk::View

namespace Vesk::NewsSystem
{

class NewsInstance;

/// Marks a news component.
class INewsComponent
{
public:
    virtual ~INewsComponent() = default;
};

/// The base of news components.
class ANewsComponent : public Engine::Object, public INewsComponent
{
public:
    /// Run once by the news instance that owns the component.
    virtual void Initialize() {}
    /// Reads the members of the JSON form; absent ones keep their values.
    virtual void ReadJson(const Engine::Json& json) { (void)json; }
    /// Writes the members of the JSON form.
    virtual void WriteJson(Engine::Json& json) const { (void)json; }
};

/// A component with an action (a command, a claim).
class INewsComponentWithAction
{
public:
    virtual ~INewsComponentWithAction() = default;
    /// Raised when the action has run.
    virtual Engine::Signal<>& OnActionInvoked() = 0;
    /// Runs the action for `owner`; true when it ran.
    virtual bool InvokeAction(NewsInstance& owner) = 0;
};

/// An action component that a direct-action news item runs from the list.
class INewsComponentWithDirectAction : public virtual INewsComponentWithAction
{
};

/// A component that gives the window a news item opens in.
class ICustomWindowNewsComponent
{
public:
    virtual ~ICustomWindowNewsComponent() = default;
    virtual bool TryGetCustomWindowDefinition(Engine::Ptr<View::WindowDefinition>& windowDefinition) = 0;
};

/// Makes an opened news item new again: after each cycle (periodic) or at listed times.
class NewsReminderComponent : public ANewsComponent
{
public:
    NewsReminderComponent() = default;
    /// Periodic, every `reminderCycle`.
    explicit NewsReminderComponent(DataStructures::UTimeSpan reminderCycle);
    /// At each of `reminders`.
    explicit NewsReminderComponent(std::vector<DataStructures::UDateTime> reminders);

    bool IsPeriodicReminder() const { return _IsPeriodicReminder; }
    const DataStructures::UTimeSpan& ReminderCycle() const { return _ReminderCycle; }
    const std::vector<DataStructures::UDateTime>& Reminders() const { return _Reminders; }

    /// Whether an item last opened at `lastOpened` is due again now.
    bool ShouldRemind(Engine::DateTime lastOpened) const;

    /// "isPeriodicReminder", "remindAfterTime" and the reminder list "title".
    void ReadJson(const Engine::Json& json) override;
    void WriteJson(Engine::Json& json) const override;

private:
    bool _IsPeriodicReminder = false;
    DataStructures::UTimeSpan _ReminderCycle;
    std::vector<DataStructures::UDateTime> _Reminders;
};

} // namespace Vesk::NewsSystem
