#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/loader/ALoadItemDefinition.h"
#include "core/loader/ILoadFinalizer.h"
#include "core/loader/LoadSetupDefinition.h"
#include "core/loader/controller/IGameLoader.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"
#include "platform/tasks/Task.h"

namespace Vesk::Loader
{

/// Turns a load setup into the running program: when the engine starts it, it moves the root object into a
/// "Managers" scene, loads the setup, runs its finalizer, marks the game loaded and (when the setup says so)
/// unloads its own scene. Registered as IGameLoader while that runs. A game derives its own controller and
/// overrides the hooks.
class BaseLoaderController : public Engine::MonoBehaviour, public IGameLoader
{
public:
    /// Crash-report key that tells whether start-up is running.
    static constexpr std::string_view LOADING_CRASH_REPORT_KEY = "Loading";
    /// Crash-report key of the start-up progress.
    static constexpr std::string_view LOADING_PROGRESS_CRASH_REPORT_KEY = "LoadingProgress";
    /// The scene that receives the root object and everything start-up creates.
    static constexpr std::string_view MANAGERS_SCENE_NAME = "Managers";

    /// The setup to load (authored as "_Setup").
    const Engine::Ptr<LoadSetupDefinition>& Setup() const { return m_Setup; }
    /// Sets the setup to load; takes effect at the next start.
    void SetSetup(Engine::Ptr<LoadSetupDefinition> setup) { m_Setup = std::move(setup); }

    /// Dispatched once every load item has completed.
    Engine::Signal<>& LoadCompletedSignal() override { return _loadCompletedSignal; }
    /// Dispatched once the finalizer has run.
    Engine::Signal<>& LoadFinalizedSignal() override { return _loadFinalizedSignal; }

    /// Overall progress 0..1: 0 without weight, 1 once the game is loaded, else the completed and running
    /// weight over the total, at most 0.99.
    float GetLoadingProgress() const;

    /// Why the start-up routine ended early: the failed load item with its content file and its error, or the
    /// error alone; empty while the routine runs and once it has finished.
    const std::string& StartupError() const { return _startupError; }

    /// Unloads the "Managers" scene and waits for it (run by the soft reboot in its managers phase). The start-up
    /// and progress routines of every controller started before stop at their next step: they belong to the game
    /// being torn down.
    static Engine::Task<> OnRebootGame();

protected:
    /// Starts the start-up routine; nobody awaits it, so a failure is reported as an unobserved task failure
    /// (after the routine has logged it and kept it as StartupError).
    void Start() override;

    /// Milliseconds the load took, none until measured.
    const std::optional<float>& LoadTime() const { return _loadTime; }

    /// Starts the routine that copies the progress into the crash-report key; returns at once.
    virtual void ReportCrashReportProgress();
    /// Runs before the setup loads; default: crash key "Loading" = "true", crash reporting on.
    virtual Engine::Task<> OnLoadStarting();
    /// Runs after the setup has loaded; default: nothing.
    virtual Engine::Task<> OnLoadEnding();
    /// Runs once the load time is known, before LoadCompletedSignal; default: crash key "Loading" = "false".
    virtual void OnLoadCompleted();
    /// The finalizer to run after loading; default: the setup's.
    virtual Engine::Ptr<ILoadFinalizer> ResolveLoadFinalizer();

    /// Authored as "_Setup".
    Engine::Ptr<LoadSetupDefinition> m_Setup;

private:
    using ItemCallback = ALoadItemDefinition::ItemSignal::Callback;

    // The whole start-up, steps 1 to 20.
    Engine::Task<> StartupRoutine();
    // The start-up routine; an error that ends it is logged and kept before it goes on to the task's report.
    Engine::Task<> RunStartupRoutine();
    // The error that ended the routine, told by the load item whose content failed with it, if any.
    std::string DescribeStartupFailure(const std::exception_ptr& failure) const;
    // Copies the progress into the crash key each frame until the game is loaded or the controller is gone.
    static Engine::Task<> CrashReportProgressRoutine(Engine::Weak<BaseLoaderController> controller,
                                                     std::uint64_t generation);
    float CalculateTotalLoadWeight() const;
    void OnLoadStarted(Engine::Ptr<ALoadItemDefinition> item);
    void OnLoadCompleted(Engine::Ptr<ALoadItemDefinition> item);
    ItemCallback StartedListener();
    ItemCallback CompletedListener();

    float _totalLoadWeight = 0.0f;
    float _currentLoadCompletedWeight = 0.0f;
    std::vector<Engine::Ptr<ALoadItemDefinition>> _currentLoadingItems;
    std::optional<float> _loadTime;
    std::string _startupError;
    Engine::Signal<> _loadCompletedSignal;
    Engine::Signal<> _loadFinalizedSignal;

    // Counts the soft reboots; a routine started under an older count stops.
    static std::uint64_t _rebootGeneration;
};

} // namespace Vesk::Loader
