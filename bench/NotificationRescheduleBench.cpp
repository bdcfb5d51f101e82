// Rescheduling the background notifications as the pause notification does: 50 presets, half of them synced to the
// remaining time of 10 running timers, against 50 presets of a fixed time only. Microseconds per pass.
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchCounters.h"
#include "bench/BenchGame.h"
#include "bench/BenchSaveFolder.h"
#include "integrations/notifications/NotificationPresets.h"
#include "integrations/notifications/NotificationsManager.h"
#include "platform/scene/GameObject.h"
#include "progression/timers/TimerManager.h"

namespace
{

using Vesk::Notifications::NotificationProbability;

/// A device that takes every call and keeps nothing.
class SilentNotifications final : public Vesk::Notifications::ANotificationsImplementation
{
public:
    // The two arguments are left unnamed because nothing is kept: the callbacks handed in are not
    // stored, so this device calls nothing back.
    void Initialize(Vesk::Notifications::INotificationCallbacks*, bool) override {}
    void ScheduleNotification(int32_t seconds, const std::string&, const std::string&, int32_t, const std::string&,
                              const CustomData& data) override
    {
        // The delay and the pair count go through the optimizer barrier, so the work that produced
        // them counts as used although the device drops them.
        benchmark::DoNotOptimize(seconds);
        benchmark::DoNotOptimize(data.size());
    }
    void ScheduleNotification(Engine::DateTime, const std::string&, const std::string&, int32_t, const std::string&,
                              const CustomData&) override
    {
    }
    void CancelNotification(int32_t) override {}
    void CancelAllNotifications() override {}
};

// With timer syncing on, the 50 presets split into 25 synced and 25 fixed ones; with it off, all
// 50 are fixed.
constexpr int kRescheduledPresets = 50;
constexpr int kSyncedTimers = 10;

// Body of both benchmarks. The flag decides only which kind of preset the odd indices get; the
// timers are created either way, so both runs reschedule in the same surroundings.
void RunReschedules(benchmark::State& state, bool timerSynced)
{
    Bench::SaveBenchRoot();
    Bench::BenchGame game(2);
    auto timers = Engine::GameObject::Create("Timers")->AddComponent<Vesk::Timer::TimerManager>();
    // Nothing here waits for the load, so a task still pending counts as a failure. The setup
    // below still runs after the skip, but the timed loop then makes no passes.
    if (!timers->Load(nullptr).IsCompletedSuccessfully())
        state.SkipWithError("the timer service did not load");
    std::vector<std::string> timerIDs;
    for (int i = 0; i < kSyncedTimers; ++i)
    {
        timerIDs.push_back("timer-" + std::to_string(i));
        // The durations run from 1 hour for timer-0 to 10 hours for timer-9.
        timers->CreateTimer(timerIDs.back(), Engine::TimeSpans::FromHours(1.0 + i));
    }
    std::vector<NotificationProbability> presets;
    for (int i = 0; i < kRescheduledPresets; ++i)
    {
        Engine::Ptr<Vesk::Notifications::ALocalNotificationPreset> preset;
        if (timerSynced && i % 2 == 1)
        {
            auto synced = Engine::MakeObject<Vesk::Notifications::TimerSyncedNotificationPreset>();
            // Each synced preset gets the whole list of ten timers, not one timer of its own.
            synced->SetTimerIDs(timerIDs);
            preset = synced;
        }
        else
        {
            auto fixed = Engine::MakeObject<Vesk::Notifications::LocalAutoNotificationPreset>();
            // The setup value grows with the index: 600 for the first preset, 30,000 for the
            // fiftieth. In the synced run only even indices come here, so the steps between them
            // are 1,200.
            fixed->SetScheduleSetup(Vesk::Notifications::ScheduleSetup(600.0 * (i + 1)));
            preset = fixed;
        }
        // IDs start at 1 and follow the index, so no two presets share one.
        preset->SetUniqueID(i + 1);
        preset->CustomDataPairs().Add("act", "shop");
        NotificationProbability entry(preset);
        entry.m_MinTimeFromOtherNotifications = Engine::TimeSpans::FromSeconds(60);
        presets.push_back(entry);
    }
    auto manager =
        Engine::GameObject::Create("Notifications")->AddComponent<Vesk::Notifications::NotificationsManager>();
    // The silent device goes in before the first reschedule, so the timed passes talk to it and to
    // no real notification service.
    manager->SetImplementation(Engine::GameObject::Create("Device")->AddComponent<SilentNotifications>());
    manager->SetNotificationPresetsByPriority(std::move(presets));
    for (auto _ : state)
        manager->RescheduleNotifications(Vesk::Notifications::ScheduleModes::OnSwitchToBackground);
    // One item is a whole pass, so the figure covers all 50 presets together.
    state.counters["per_pass"] = Bench::PerItem(1.0);
}

void BM_NotificationRescheduleTimerSynced(benchmark::State& state) { RunReschedules(state, true); }
BENCHMARK(BM_NotificationRescheduleTimerSynced)->Unit(benchmark::kMicrosecond);

void BM_NotificationRescheduleFixedTimeBaseline(benchmark::State& state) { RunReschedules(state, false); }
BENCHMARK(BM_NotificationRescheduleFixedTimeBaseline)->Unit(benchmark::kMicrosecond);

} // namespace
