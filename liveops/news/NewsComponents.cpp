#include "liveops/news/NewsComponents.h"

#include <algorithm>

#include "data/time/DateTimeExtensions.h"
#include "liveops/news/NewsJsonFields.h"
#include "platform/json/Json.h"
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

void NewsReminderComponent::ReadJson(const Engine::Json& json)
{
    NewsJsonFields::Read(json, "isPeriodicReminder", _IsPeriodicReminder, "NewsReminderComponent");
    NewsJsonFields::Read(json, "remindAfterTime", _ReminderCycle, "NewsReminderComponent");
    NewsJsonFields::Read(json, "title", _Reminders, "NewsReminderComponent");
}

void NewsReminderComponent::WriteJson(Engine::Json& json) const
{
    json["isPeriodicReminder"] = _IsPeriodicReminder;
    json["remindAfterTime"] = _ReminderCycle;
    json["title"] = _Reminders;
}

} // namespace Vesk::NewsSystem
