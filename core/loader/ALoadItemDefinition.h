#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "core/loader/ALoaderDefinition.h"
#include "core/loader/ILoadable.h"
#include "core/loader/LoadItemState.h"
#include "core/loader/LoaderUtils.h"
#include "platform/object/Object.h"
#include "platform/sequence/Seq.h"
#include "platform/signals/Signal.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tween/ValueTweener.h"

namespace Vesk::Loader
{

class LoadGroupDefinition;
class LoadSetupDefinition;

/// One unit of start-up work: it waits for its dependencies, then runs its own content, reporting progress.
/// The concrete kinds implement IsValid and LoadContent.
class ALoadItemDefinition : public ALoaderDefinition
{
public:
    /// The end value of the simulated progress.
    static constexpr float MAX_FAKE_PROGRESS = 0.9f;
    /// The start and completion signals: dispatched with the item.
    using ItemSignal = Engine::Signal<Engine::Ptr<ALoadItemDefinition>>;

    ALoadItemDefinition();
    /// Kills a simulated-progress tween still running.
    ~ALoadItemDefinition() override;

    // ---- Authored fields ----

    /// Share of this item in the overall progress (authored as "_LoadWeight"; default 1).
    float LoadWeight() const { return m_LoadWeight; }
    /// Sets the share of this item in the overall progress.
    void SetLoadWeight(float weight) { m_LoadWeight = weight; }
    /// Whether progress is simulated while loading (authored as "_FakeLoadingTime"; default false).
    bool FakeLoadingTime() const { return m_FakeLoadingTime; }
    /// Switches the simulated progress.
    void SetFakeLoadingTime(bool fake) { m_FakeLoadingTime = fake; }
    /// Seconds in which the simulated progress reaches 0.9 (authored as "_FakeLoadingTimeDuration"; default 2).
    float FakeLoadingTimeDuration() const { return m_FakeLoadingTimeDuration; }
    /// Sets the seconds in which the simulated progress reaches 0.9.
    void SetFakeLoadingTimeDuration(float seconds) { m_FakeLoadingTimeDuration = seconds; }
    /// Items that must complete before this one starts (authored as "_Dependencies").
    const std::vector<Engine::Ptr<ALoadItemDefinition>>& Dependencies() const { return m_Dependencies; }
    /// Replaces the dependencies.
    void SetDependencies(std::vector<Engine::Ptr<ALoadItemDefinition>> dependencies)
    {
        m_Dependencies = std::move(dependencies);
    }

    // ---- Run-time state ----

    /// Made by Initialize, dropped by Terminate; completed when the item's load ends.
    const std::optional<Engine::TaskCompletionSource<>>& CompletionSource() const { return _completionSource; }
    /// Undefined until the first Initialize, then Pending, Loading, Completed.
    LoadItemState CurrentState() const { return _currentState; }
    /// Duration of the last load in whole milliseconds, from the start signal to completion.
    float LoadTime() const { return _loadTime; }
    /// Dispatched with the item when its load starts (listeners still see Pending).
    ItemSignal& LoadStartedSignal() { return _loadStartedSignal; }
    /// Dispatched with the item when its load ends (listeners still see Loading).
    ItemSignal& LoadCompletedSignal() { return _loadCompletedSignal; }
    /// The group that last prepared this item for sorting, or null (held weakly: groups own their items).
    Engine::Ptr<LoadGroupDefinition> SortingPreparedGroup() const { return _sortingPreparedGroup.lock(); }
    /// True when the completion source exists and its task has completed successfully.
    bool IsLoaded() const;
    /// What the item's own content failed with in the last load, or null (cleared by Initialize).
    const std::exception_ptr& LoadException() const { return _loadException; }

    // ---- Operations ----

    /// 0 for this item, 1 for none, -1 when this item depends on `other`, 1 when `other` depends on it, else 0.
    virtual int32_t CompareTo(const Engine::Ptr<ALoadItemDefinition>& other) const;
    /// Whether the item can be loaded at all (invalid items are reported and skipped).
    virtual bool IsValid() const = 0;
    /// The item's own work; reports progress 0..1 through `progress`.
    virtual Engine::Task<> LoadContent(LoadProgressCallback progress) = 0;

    /// Makes a new completion source; state Pending, progress 0.
    void Initialize();
    /// Drops the completion source (state, progress and LoadTime stay).
    void Terminate();
    /// Waits for the valid dependencies, then runs the content with start and completion signals.
    Engine::Task<> Load();

    /// 1 when loaded; otherwise the raw progress clamped to 0..0.99.
    float GetLoadingProgress() const;
    /// GetLoadingProgress times LoadWeight.
    float GetCurrentLoadingWeight() const;
    /// The item's line on the loading display.
    std::string GetLoadingDetail() const;

    /// Reads the authored fields (a negative "_LoadWeight" fails the asset); an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// The progress the item reports; default: the stored progress.
    virtual float GetLoadingProgressRaw() const { return _currentLoadProgress; }

    /// Share of this item in the overall progress (authored as "_LoadWeight").
    float m_LoadWeight = 1.0f;
    /// Simulate progress while loading (authored as "_FakeLoadingTime").
    bool m_FakeLoadingTime = false;
    /// Seconds in which the simulated progress reaches 0.9 (authored as "_FakeLoadingTimeDuration").
    float m_FakeLoadingTimeDuration = 2.0f;
    /// Items that must complete before this one starts (authored as "_Dependencies").
    std::vector<Engine::Ptr<ALoadItemDefinition>> m_Dependencies;
    /// The progress that the item reports, normally 0..1; a report never lowers it.
    float _currentLoadProgress = 0.0f;

private:
    friend void LoaderUtils::TopologicalSortUtil(const Engine::Ptr<ALoadItemDefinition>& item,
                                                 LoaderUtils::VisitedSet& visited,
                                                 std::vector<Engine::Ptr<ALoadItemDefinition>>& result);
    friend class LoadGroupDefinition;
    friend class LoadSetupDefinition;

    // The sort's view of the dependencies: own ones, then every item of the groups its group depends on.
    Engine::Seq<Engine::Ptr<ALoadItemDefinition>> GetSortingDependencies() const;
    // The same as one list, for the sort's inner loop.
    std::vector<Engine::Ptr<ALoadItemDefinition>> SortingDependencies() const;
    // The progress handler handed to LoadContent, holding the item weakly.
    LoadProgressCallback MakeProgressHandler();
    void OnLoadProgress(float progress);
    void StartFakeLoadingTween(float duration);
    void KillFakeLoadingTween();
    // Dependencies that the setup found would never complete for this load: not waited for.
    bool IsWaitSkipped(const ALoadItemDefinition* dependency) const;
    void SkipWait(const ALoadItemDefinition* dependency);

    std::optional<Engine::TaskCompletionSource<>> _completionSource;
    LoadItemState _currentState = LoadItemState::Undefined;
    float _loadTime = 0.0f;
    ItemSignal _loadStartedSignal;
    ItemSignal _loadCompletedSignal;
    Engine::Ptr<Engine::FloatTweener> _fakeLoadingTimeTweener;
    // Seconds the simulated progress ran in the tweens already replaced during this load.
    float _fakeLoadingTimeElapsed = 0.0f;
    Engine::Weak<LoadGroupDefinition> _sortingPreparedGroup;
    std::vector<const ALoadItemDefinition*> _skippedWaits;
    std::exception_ptr _loadException;
};

} // namespace Vesk::Loader
