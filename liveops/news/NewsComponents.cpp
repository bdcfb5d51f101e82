#include "liveops/news/NewsComponents.h"

#include <algorithm>

#include "data/time/DateTimeExtensions.h"
#include "progression/timers/TimerUtils.h"

namespace Vesk::NewsSystem
{

NewsReminderComponent::NewsReminderComponent(DataStructures::UTimeSpan reminderCycle)
    : _IsPeriodicReminder(true), _ReminderCycle(std::move(reminderCycle))
{
}

NewsReminderComponent::NewsReminderComponent(std::vector<DataStructures::UDateTime> reminders)
    : _Reminders(std::move(reminders))
{
}

bool NewsReminderComponent::ShouldRemind(Engine::DateTime lastOpened) const
{
    using DataStructures::DateTimeExtensions::ConvertToUtc;
    const Engine::DateTime now = Timer::TimerUtils::UtcNow();
    const Engine::DateTime opened = ConvertToUtc(lastOpened);
    if (_IsPeriodicReminder)
        return now - opened >= _ReminderCycle.Value();
    return std::ranges::any_of(_Reminders, [&](const DataStructures::UDateTime& reminder) {
        const Engine::DateTime at = ConvertToUtc(reminder.Value());
        return opened <= at && at <= now;
    });
}

} // namespace Vesk::NewsSystem
