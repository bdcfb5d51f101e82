/*
 * Supplies load items that do nothing but wait frames, and measures a start-up from its first
 * frame to its last. BeginLoadReport hooks listeners to each valid item; they stamp frame marks
 * into one map shared by the whole process, and EndLoadReport turns those marks into log lines and
 * a StartupReport. It has to run before the items load, or their frame counts are missing from the
 * log. The setup's finalizer is wrapped so that its answer reaches the same report.
 * StartupController calls these steps from the loader's hooks, and other controllers can call the
 * free functions themselves.
 */
#include "app/DemoStartup.h"

#include <string>
#include <unordered_map>

#include <fmt/format.h>

#include "core/loader/ALoadableServiceManager.h"
#include "core/loader/ILoadFinalizer.h"
#include "core/loader/ILoadable.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/runtime/Time.h"
#include "platform/tasks/FrameWaits.h"

namespace Cogfront
{

namespace
{

/// Waits `frames` frames, reporting the share done before each, then 1; fails with `failWith` when set.
Engine::Task<> RunDemoLoad(std::string label, int frames, std::string failWith,
                           Vesk::Loader::LoadProgressCallback progress)
{
    // With 4 frames the reports are 0, 0.25, 0.5 and 0.75, and 1 follows after the loop. With 0
    // frames the loop is skipped, so there is no division by zero and the load ends without
    // waiting.
    for (int frame = 0; frame < frames; ++frame)
    {
        progress(static_cast<float>(frame) / static_cast<float>(frames));
        co_await Engine::Tasks::NextFrame();
    }
    // Thrown only after the whole wait, so a failing item takes as many frames as a good one and
    // does not report 1.
    if (!failWith.empty())
        throw Engine::InvalidOperationException("[" + label + "] " + failWith);
    progress(1.0f);
}

// When each item's last load started and ended; items are shared assets, so this outlives a controller.
struct ItemMarks
{
    // Completed stays empty while the item is loading, which ItemFrames takes as "no duration to
    // tell".
    FrameMark Started;
    std::optional<FrameMark> Completed;
};

// The keys are plain addresses, used for lookup and not followed; an entry does not keep its item
// alive.
std::unordered_map<const Vesk::Loader::ALoadItemDefinition*, ItemMarks>& ItemFrameMarks()
{
    static std::unordered_map<const Vesk::Loader::ALoadItemDefinition*, ItemMarks> marks;
    return marks;
}

// Looks up with find, so asking about an item that was not seen adds no entry. Such an item, or
// one that has not completed, gives an empty text, which can be appended as it is.
std::string ItemFrames(const Vesk::Loader::ALoadItemDefinition& item)
{
    auto found = ItemFrameMarks().find(&item);
    if (found == ItemFrameMarks().end() || !found->second.Completed)
        return "";
    return found->second.Completed->Since(found->second.Started);
}

// Replaces the whole entry. Clearing Completed matters on a repeated load: otherwise the new start
// would be paired with the end of the load before.
void LogItemStarted(Engine::Ptr<Vesk::Loader::ALoadItemDefinition> started)
{
    ItemFrameMarks()[started.get()] = {FrameMark::Now(), std::nullopt};
    VDEBUG_LOG(Vesk::Core::LogHeader::Make("Loader") + fmt::format("Started '{}'", started->UniqueID()));
}

// Expects LogItemStarted to have stamped the entry before; this fills in only the end and leaves
// Started alone.
void LogItemCompleted(Engine::Ptr<Vesk::Loader::ALoadItemDefinition> done)
{
    ItemFrameMarks()[done.get()].Completed = FrameMark::Now();
    VDEBUG_LOG(Vesk::Core::LogHeader::Make("Loader") + fmt::format("Completed '{}'", done->UniqueID()));
}

} // namespace

FrameMark FrameMark::Now() { return {Engine::Time::frameCount(), Engine::Time::timeAsDouble()}; }

// The text begins with a space because it is appended straight after "ms" or left out. From frame
// 10 at 0.17 s to frame 40 at 0.67 s it is " (30 frames, 0.50 s of game time)".
std::string FrameMark::Since(const FrameMark& start) const
{
    return fmt::format(" ({} frames, {:.2f} s of game time)", Frame - start.Frame, GameTime - start.GameTime);
}

/// A demo service component: takes a few frames to load, then registers under its own class.
class DemoService final : public Vesk::Loader::ALoadableServiceManager<DemoService>, public Engine::IAssetFieldReader
{
public:
    /// Reads "_Frames", "_FailWith" and "_RegInGlobalManager".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        context.Read(fields, "_Frames", _frames);
        context.Read(fields, "_FailWith", _failWith);
        context.Read(fields, "_RegInGlobalManager", m_RegInGlobalManager);
        // RunDemoLoad would take a negative count as no wait at all, so it is reported against the
        // field here instead of passing unnoticed.
        if (_frames < 0)
            context.Error("_Frames", "must not be negative");
    }

protected:
    /// Waits its frames.
    Engine::Task<> LoadRoutine(Vesk::Loader::LoadProgressCallback progress) override
    {
        // The strings are passed by value into the coroutine's frame, so the running load does not
        // read this component again. The component's own name labels a failure.
        return RunDemoLoad(Name(), _frames, _failWith, std::move(progress));
    }

private:
    int _frames = 2;
    std::string _failWith;
};

/// A demo loadable stored inline in a serialized load item.
class DemoLoadable final : public Engine::Object, public Vesk::Loader::ILoadable, public Engine::IAssetFieldReader
{
public:
    /// Waits its frames.
    Engine::Task<> Load(Vesk::Loader::LoadProgressCallback progress) override
    {
        // The same routine as DemoService, but this object is no scene component, so its label
        // comes from the content.
        return RunDemoLoad(_label, _frames, _failWith, std::move(progress));
    }

    /// Reads "_Label", "_Frames" and "_FailWith".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        context.Read(fields, "_Label", _label);
        context.Read(fields, "_Frames", _frames);
        context.Read(fields, "_FailWith", _failWith);
        if (_frames < 0)
            context.Error("_Frames", "must not be negative");
    }

private:
    std::string _label = "DemoLoadable";
    int _frames = 2;
    std::string _failWith;
};

/// A demo finalizer: logs and gives its authored answer.
class DemoLoadFinalizer final : public Engine::Object,
                                public Vesk::Loader::ILoadFinalizer,
                                public Engine::IAssetFieldReader
{
public:
    /// Logs its label and answers "_Answer"; throws "_FailWith" when set.
    Engine::Task<bool> TryFinalizeLoad() override
    {
        // This is no coroutine: the exception leaves the call itself, not the task.
        // ReportingFinalizer calls and awaits in one expression inside a coroutine, so it meets
        // both kinds of failure at the same place.
        if (!_failWith.empty())
            throw Engine::InvalidOperationException("[" + _label + "] " + _failWith);
        VDEBUG_LOG(Vesk::Core::LogHeader::For<DemoLoadFinalizer>() + fmt::format("'{}' answers {}", _label, _answer));
        // The task is already finished when it is returned; the answer costs no frame.
        return Engine::Task<bool>::FromResult(_answer);
    }

    /// Reads "_Label", "_Answer" and "_FailWith".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        context.Read(fields, "_Label", _label);
        context.Read(fields, "_Answer", _answer);
        context.Read(fields, "_FailWith", _failWith);
    }

private:
    std::string _label = "finalizer";
    bool _answer = true;
    std::string _failWith;
};

/// Runs the setup's finalizer and keeps its answer.
class ReportingFinalizer final : public Engine::Object, public Vesk::Loader::ILoadFinalizer
{
public:
    /// Wraps `inner`, writing its answer into `report`.
    ReportingFinalizer(Engine::Ptr<Vesk::Loader::ILoadFinalizer> inner, std::shared_ptr<StartupReport> report)
        : _inner(std::move(inner)), _report(std::move(report))
    {
    }

    /// The inner finalizer's answer, recorded.
    Engine::Task<bool> TryFinalizeLoad() override { return Run(_inner, _report); }

private:
    // Static, with both pointers taken by value: the coroutine's frame owns them, so the wrapper
    // may be released while the inner finalizer is still waiting. If the inner one throws, the
    // report's answer stays unset.
    static Engine::Task<bool> Run(Engine::Ptr<Vesk::Loader::ILoadFinalizer> inner,
                                  std::shared_ptr<StartupReport> report)
    {
        bool result = co_await inner->TryFinalizeLoad();
        report->FinalizerResult = result;
        co_return result;
    }

    Engine::Ptr<Vesk::Loader::ILoadFinalizer> _inner;
    std::shared_ptr<StartupReport> _report;
};

FrameMark BeginLoadReport(const Vesk::Loader::LoadSetupDefinition& setup)
{
    // Free functions are the same listener at every start-up, so a soft reboot adds no second copy.
    for (const auto& item : setup.GetValidLoadItems())
    {
        item->LoadStartedSignal().AddListener(&LogItemStarted);
        item->LoadCompletedSignal().AddListener(&LogItemCompleted);
    }
    // Taken once the listeners are in place; the caller keeps it and hands it to EndLoadReport as
    // `started`.
    return FrameMark::Now();
}

// A load time that was not measured is logged as 0 ms but stays empty in the report, so the two
// can be told apart there. A null `report` means logging only.
void EndLoadReport(const Vesk::Loader::LoadSetupDefinition& setup, std::optional<float> loadTime,
                   const FrameMark& started, StartupReport* report)
{
    for (const auto& item : setup.GetValidLoadItems())
        VDEBUG_LOG(Vesk::Core::LogHeader::Make("Loader") +
                   fmt::format("'{}' took {} ms{}", item->UniqueID(), item->LoadTime(), ItemFrames(*item)));
    // Made once, so that the report and the log line tell the same duration.
    std::string frames = FrameMark::Now().Since(started);
    if (report)
    {
        report->LoadTime = loadTime;
        report->LoadFrames = frames;
    }
    VDEBUG_LOG(Vesk::Core::LogHeader::Make("Loader") +
               fmt::format("Everything loaded in {} ms{}", loadTime.value_or(0.0f), frames));
}

Engine::Ptr<Vesk::Loader::ILoadFinalizer> ReportingFinalizerOf(Engine::Ptr<Vesk::Loader::ILoadFinalizer> inner,
                                                               std::shared_ptr<StartupReport> report)
{
    // A null finalizer has to stay null: wrapped, it would be followed when the load is finalized.
    if (!inner || !report)
        return inner;
    return Engine::MakeObject<ReportingFinalizer>(std::move(inner), std::move(report));
}

Engine::Task<> StartupController::OnLoadStarting()
{
    // The routine has not waited yet: this is the frame in which the start-up began.
    _loadStarted = BeginLoadReport(*Setup());
    return BaseLoaderController::OnLoadStarting();
}

void StartupController::OnLoadCompleted()
{
    // The report is filled before the base class acts on the completed load. Its pointer is null
    // when SetReport was not called, and then the times are only logged.
    EndLoadReport(*Setup(), LoadTime(), _loadStarted, _report.get());
    BaseLoaderController::OnLoadCompleted();
}

Engine::Ptr<Vesk::Loader::ILoadFinalizer> StartupController::ResolveLoadFinalizer()
{
    // The base class chooses the finalizer; this only puts the recorder around it.
    return ReportingFinalizerOf(BaseLoaderController::ResolveLoadFinalizer(), _report);
}

void RegisterDemoStartupTypes(Engine::TypeRegistry& types)
{
    // All the types below are registered together, so finding one means an earlier call did the
    // work, and a second call changes nothing.
    if (types.Find<DemoService>() != nullptr)
        return;
    // The game's types join the gameplay module ("Cogfront") when it is registered.
    if (const Engine::ModuleInfo* game = types.FindModule("Cogfront"))
        types.UseModule(game->Name);
    else
        types.AddModule(Engine::ModuleInfo{"Cogfront", "Cogfront", false, {"Vesk.Core", "Engine.Platform"}});
    types.Register<DemoService>("Cogfront.DemoService")
        .Base<Engine::MonoBehaviour>()
        .Interface<Vesk::Loader::ILoadable>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<DemoLoadable>("Cogfront.DemoLoadable")
        .Interface<Vesk::Loader::ILoadable>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<DemoLoadFinalizer>("Cogfront.DemoLoadFinalizer")
        .Interface<Vesk::Loader::ILoadFinalizer>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    // ReportingFinalizer is not in this list: it takes constructor arguments and is made in code
    // by ReportingFinalizerOf.
    types.Register<StartupController>("Cogfront.StartupController")
        .Base<Vesk::Loader::BaseLoaderController>()
        .Factory();
}

} // namespace Cogfront
