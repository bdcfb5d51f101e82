/*
 * Runs one load item from initialisation to completion and reports how far it has got. Initialize
 * creates the completion source that dependents wait on, so it has to run before any dependent's
 * Load collects its waits. Load awaits those sources, runs the content, and then completes its own
 * source, which releases the items behind it. Progress reports and an optional simulated curve
 * both write one stored progress value, and the display and weight methods read it with a cap
 * until the source completes. The sorting methods serve the ordering step and take no part in
 * loading.
 */
#include "core/loader/ALoadItemDefinition.h"

#include <algorithm>
#include <cmath>

#include "core/logging/CompositeFormat.h"
#include "core/logging/Debug.h"
#include "core/loader/LoadGroupDefinition.h"
#include "core/loader/LoadItemStateExtensions.h"
#include "core/text/HT.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/runtime/Stopwatch.h"
#include "platform/tasks/TaskCombinators.h"
#include "platform/tween/TweenManager.h"

namespace Vesk::Loader
{

using Vesk::Core::Debugging::HtmlBuilder::HT;

ALoadItemDefinition::ALoadItemDefinition() = default;

ALoadItemDefinition::~ALoadItemDefinition() { KillFakeLoadingTween(); }

bool ALoadItemDefinition::IsLoaded() const
{
    // The completion source decides this, not the state: after Terminate the result is false even
    // though the state may still read Completed.
    return _completionSource.has_value() && _completionSource->Task().IsCompletedSuccessfully();
}

// Only direct dependencies count: if A depends on B and B on C, A compared with C gives 0. The
// result is therefore no complete ordering for a general sort. When two items list each other, the
// own list is checked first, so both sides return -1.
int32_t ALoadItemDefinition::CompareTo(const Engine::Ptr<ALoadItemDefinition>& other) const
{
    if (other.get() == this)
        return 0;
    if (!other)
        return 1;
    if (std::find(m_Dependencies.begin(), m_Dependencies.end(), other) != m_Dependencies.end())
        return -1;
    const auto& theirs = other->m_Dependencies;
    bool dependsOnThis =
        std::any_of(theirs.begin(), theirs.end(),
                    [this](const Engine::Ptr<ALoadItemDefinition>& entry) { return entry.get() == this; });
    return dependsOnThis ? 1 : 0;
}

void ALoadItemDefinition::Initialize()
{
    // Replaces any source from an earlier load, so a task taken from the old one says nothing
    // about the new load. The skipped waits are cleared below as well, so SkipWait has an effect
    // only when called after Initialize.
    _completionSource.emplace();
    _currentState = LoadItemState::Pending;
    _currentLoadProgress = 0.0f;
    _skippedWaits.clear();
    _loadException = nullptr;
}

void ALoadItemDefinition::Terminate() { _completionSource.reset(); }

Engine::Task<> ALoadItemDefinition::Load()
{
    // Keeps the item alive for the whole routine.
    Engine::Ptr<ALoadItemDefinition> self = SharedAs<ALoadItemDefinition>();

    std::vector<Engine::Task<>> dependencyWaits;
    for (const Engine::Ptr<ALoadItemDefinition>& dependency : m_Dependencies)
    {
        // An invalid dependency is left out because its group never starts it, so its source would
        // stay incomplete and this item would wait forever.
        if (!dependency || !dependency->IsValid() || IsWaitSkipped(dependency.get()))
            continue;
        if (!dependency->_completionSource)
        {
            // Waiting for an item that was never initialised would never end.
            VDEBUG_LOG_ERROR("Load item '" + Name() + "' depends on '" + dependency->Name() +
                             "', which is not initialised; it starts without waiting for it");
            Engine::AssetDatabase::ReportContentError(*this);
            continue;
        }
        dependencyWaits.push_back(dependency->_completionSource->Task());
    }
    Engine::Task<> dependenciesDone = Engine::Tasks::WhenAll(std::move(dependencyWaits));
    co_await dependenciesDone;

    // Started after the waits, so the load time covers this item's own work and not the time spent
    // on dependencies.
    Engine::Stopwatch stopwatch = Engine::Stopwatch::StartNew();
    _loadStartedSignal.Dispatch(self);
    _currentState = LoadItemState::Loading;
    _fakeLoadingTimeElapsed = 0.0f;
    if (m_FakeLoadingTime)
        StartFakeLoadingTween(m_FakeLoadingTimeDuration);

    // Validity is tested again because it may have changed during the wait. An invalid item skips
    // its content but still runs the completion steps below, so items waiting for it can go on.
    if (!IsValid())
        VDEBUG_LOG_ERROR("Load item '" + Name() + "' isn't valid!");
    else
    {
        // Named, not a temporary of the await: the callable must outlive the suspension.
        Engine::Task<> content = LoadContent(MakeProgressHandler());
        std::exception_ptr failure;
        try
        {
            co_await content;
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        // Rethrowing leaves before the completion steps, so after a failure IsLoaded stays false
        // and the state stays Loading.
        if (failure)
        {
            // Kept so that whoever sees the load fail can tell which item it was.
            _loadException = failure;
            std::rethrow_exception(failure);
        }
    }

    KillFakeLoadingTween();
    _loadCompletedSignal.Dispatch(self);
    _currentState = LoadItemState::Completed;
    // Terminate may have dropped the source while the content was loading. The signal above comes
    // first, so its listeners still get false from IsLoaded and at most 0.99 as progress.
    if (_completionSource)
        _completionSource->TrySetResult();
    _loadTime = static_cast<float>(stopwatch.ElapsedMilliseconds());
    stopwatch.Stop();
}

LoadProgressCallback ALoadItemDefinition::MakeProgressHandler()
{
    // The content may keep the handler longer than the item lives. The weak pointer avoids
    // extending the item's life, and a late report is dropped.
    Engine::Weak<ALoadItemDefinition> weakSelf = SharedAs<ALoadItemDefinition>();
    return [weakSelf](float progress) {
        if (Engine::Ptr<ALoadItemDefinition> item = weakSelf.lock())
            item->OnLoadProgress(progress);
    };
}

void ALoadItemDefinition::OnLoadProgress(float progress)
{
    if (m_FakeLoadingTime && _fakeLoadingTimeTweener && !_fakeLoadingTimeTweener->IsComplete() &&
        progress < MAX_FAKE_PROGRESS)
    {
        // Restart the curve from the lifted value so that it keeps its end time; the time counts every
        // curve of this load, so that later reports do not push the end out.
        _fakeLoadingTimeElapsed += _fakeLoadingTimeTweener->Elapsed(true);
        // Must follow the reading of the elapsed time, since it drops the tween, and precede the
        // new start, so that two curves never write the same value.
        KillFakeLoadingTween();
        _currentLoadProgress = std::max(_currentLoadProgress, progress);
        // With a duration of 2 s, a report after 0.6 s starts a curve of 1.4 s; another 0.4 s
        // later brings the elapsed time to 1.0 and starts one of 1.0 s. Both end 2 s after the
        // first start.
        StartFakeLoadingTween(m_FakeLoadingTimeDuration - _fakeLoadingTimeElapsed);
        return;
    }
    _currentLoadProgress = std::max(_currentLoadProgress, progress);
}

void ALoadItemDefinition::StartFakeLoadingTween(float duration)
{
    // The item owns the tweener, so a strong pointer in these callbacks would form a cycle and
    // neither would be freed.
    Engine::Weak<ALoadItemDefinition> weakSelf = SharedAs<ALoadItemDefinition>();
    _fakeLoadingTimeTweener = Engine::Tweens::To(
        [weakSelf]() {
            Engine::Ptr<ALoadItemDefinition> item = weakSelf.lock();
            return item ? item->_currentLoadProgress : 0.0f;
        },
        [weakSelf](float value) {
            if (Engine::Ptr<ALoadItemDefinition> item = weakSelf.lock())
                item->_currentLoadProgress = value;
        },
        MAX_FAKE_PROGRESS, duration);
}

void ALoadItemDefinition::KillFakeLoadingTween()
{
    if (!_fakeLoadingTimeTweener)
        return;
    _fakeLoadingTimeTweener->Kill(false);
    _fakeLoadingTimeTweener.reset();
}

bool ALoadItemDefinition::IsWaitSkipped(const ALoadItemDefinition* dependency) const
{
    // Compares addresses only, so the stored raw pointers need not keep their items alive.
    return std::find(_skippedWaits.begin(), _skippedWaits.end(), dependency) != _skippedWaits.end();
}

void ALoadItemDefinition::SkipWait(const ALoadItemDefinition* dependency)
{
    if (!IsWaitSkipped(dependency))
        _skippedWaits.push_back(dependency);
}

float ALoadItemDefinition::GetLoadingProgress() const
{
    if (IsLoaded())
        return 1.0f;
    // Even a raw progress of 1.0 shows as 0.99 until the completion source is set, so 1.0 always
    // means loaded.
    return std::clamp(GetLoadingProgressRaw(), 0.0f, 0.99f);
}

// With a weight of 3 and a raw progress of 1.0, this gives 2.97 before completion and 3 after it.
float ALoadItemDefinition::GetCurrentLoadingWeight() const { return GetLoadingProgress() * LoadWeight(); }

std::string ALoadItemDefinition::GetLoadingDetail() const
{
    std::string id = HT::Yellow(UniqueID()).ToString();
    if (!IsValid())
        return HT::Red("Invalid").ToString() + " - " + id;
    bool loaded = IsLoaded();
    float percent = loaded ? 100.0f : std::clamp(GetLoadingProgressRaw(), 0.0f, 0.99f) * 100.0f;
    std::string percentText = Vesk::Core::CompositeFormat::Format("{0:00}%", {percent});
    if (loaded)
        percentText = HT::Lime(percentText).ToString();
    return LoadItemStateExtensions::GetColoredShortString(_currentState) + " " + percentText + " - " + id;
}

Engine::Seq<Engine::Ptr<ALoadItemDefinition>> ALoadItemDefinition::GetSortingDependencies() const
{
    return Engine::Seq<Engine::Ptr<ALoadItemDefinition>>::FromVector(SortingDependencies());
}

std::vector<Engine::Ptr<ALoadItemDefinition>> ALoadItemDefinition::SortingDependencies() const
{
    // Null when PrepareSorting has not run for this item or its group is gone; the sort then sees
    // the item's own dependencies only.
    Engine::Ptr<LoadGroupDefinition> group = SortingPreparedGroup();
    if (!group)
    {
        VDEBUG_LOG_ERROR("Load item '" + Name() + "' has no prepared sorting group, is it assigned to a group?");
        Engine::AssetDatabase::ReportContentError(*this);
        return m_Dependencies;
    }
    std::vector<Engine::Ptr<ALoadItemDefinition>> dependencies = m_Dependencies;
    for (const Engine::Ptr<LoadGroupDefinition>& groupDependency : group->Dependencies())
    {
        if (!groupDependency)
            continue;
        const auto& items = groupDependency->LoadItems();
        // Nothing is filtered or deduplicated: with own dependency A and a group dependency
        // holding A and B, the list is A, A, B.
        dependencies.insert(dependencies.end(), items.begin(), items.end());
    }
    return dependencies;
}

void ALoadItemDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ALoaderDefinition::ReadFields(fields, context);
    context.ReadNonNegative(fields, "_LoadWeight", m_LoadWeight);
    context.Read(fields, "_FakeLoadingTime", m_FakeLoadingTime);
    context.Read(fields, "_FakeLoadingTimeDuration", m_FakeLoadingTimeDuration);
    context.ReadReferenceList(fields, "_Dependencies", m_Dependencies);
}

} // namespace Vesk::Loader
