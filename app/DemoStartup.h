#pragma once

// The demo start-up of the executable: the loader controller that reports what happened, and the registration of
// the demo loadables and finalizer it loads.

#include <memory>
#include <optional>
#include <string>

#include "core/loader/controller/BaseLoaderController.h"

namespace Engine
{
class TypeRegistry;
}

namespace Cogfront
{

/// Where on the frame clock something happened: on a fixed-step run the wall-clock milliseconds say little.
struct FrameMark
{
    /// The frame number.
    int Frame = 0;
    /// Game seconds at the start of that frame.
    double GameTime = 0.0;

    /// Now.
    static FrameMark Now();
    /// " (N frames, S s of game time)" from `start` to this mark.
    std::string Since(const FrameMark& start) const;
};

/// What the start-up did, for the executable's closing lines.
struct StartupReport
{
    /// Milliseconds the load took, once measured.
    std::optional<float> LoadTime;
    /// The frames and game time the load took, once measured (" (N frames, S s of game time)").
    std::string LoadFrames;
    /// What the finalizer answered, once it has run.
    std::optional<bool> FinalizerResult;
};

/// The executable's loader controller: logs every item's start and end and fills a StartupReport.
class StartupController final : public Vesk::Loader::BaseLoaderController
{
public:
    /// Where the start-up's load time and finalizer answer go.
    void SetReport(std::shared_ptr<StartupReport> report) { _report = std::move(report); }

protected:
    /// Logs the item signals, then the default (crash keys).
    Engine::Task<> OnLoadStarting() override;
    /// Logs each item's load time and the total, then the default.
    void OnLoadCompleted() override;
    /// The setup's finalizer, with its answer recorded.
    Engine::Ptr<Vesk::Loader::ILoadFinalizer> ResolveLoadFinalizer() override;

private:
    std::shared_ptr<StartupReport> _report;
    FrameMark _loadStarted;
};

/// Starts the load report of `setup`: each item's start and end is logged; answers the frame the load began in.
FrameMark BeginLoadReport(const Vesk::Loader::LoadSetupDefinition& setup);
/// Logs each item's load time and the total since `started`, and fills `report` (when given).
void EndLoadReport(const Vesk::Loader::LoadSetupDefinition& setup, std::optional<float> loadTime,
                   const FrameMark& started, StartupReport* report);
/// `inner`, its answer recorded in `report`; `inner` itself without either.
Engine::Ptr<Vesk::Loader::ILoadFinalizer> ReportingFinalizerOf(Engine::Ptr<Vesk::Loader::ILoadFinalizer> inner,
                                                               std::shared_ptr<StartupReport> report);

/// Registers the demo types as the "Cogfront" module.
void RegisterDemoStartupTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
