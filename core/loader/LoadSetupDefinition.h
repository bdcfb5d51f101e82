#pragma once

#include <vector>

#include "core/loader/ALoadItemDefinition.h"
#include "core/loader/ALoaderDefinition.h"
#include "core/loader/ILoadFinalizer.h"
#include "core/loader/IRuntimeDefineRefreshable.h"
#include "core/loader/LoadGroupDefinition.h"
#include "platform/sequence/Seq.h"
#include "platform/tasks/Task.h"

namespace Vesk::Loader
{

/// The description of the start-up: its load groups and the finalizer run once they have loaded. Loads all
/// available groups at once, or every item one by one in topological order when LoaderUtils says so.
/// Before loading it checks the waits: a wait on a group or item that the setup does not load, and the waits
/// of a dependency cycle, would never end; each is logged as an error and dropped.
class LoadSetupDefinition : public ALoaderDefinition, public Vesk::Utils::IRuntimeDefineRefreshable
{
public:
    // ---- Authored fields ----

    /// Whether the application keeps running in the background after start-up (authored; default true).
    bool ApplicationRunInBackground() const { return m_ApplicationRunInBackground; }
    /// Sets whether the application keeps running in the background after start-up.
    void SetApplicationRunInBackground(bool value) { m_ApplicationRunInBackground = value; }
    /// Whether the loader's own scene is unloaded at the end of start-up (authored; default true).
    bool UnloadSceneOnComplete() const { return m_UnloadSceneOnComplete; }
    /// Sets whether the loader's own scene is unloaded at the end of start-up.
    void SetUnloadSceneOnComplete(bool value) { m_UnloadSceneOnComplete = value; }
    /// The finalizer run after loading, or null (authored inline as "_Finalizer").
    const Engine::Ptr<ILoadFinalizer>& Finalizer() const { return m_Finalizer; }
    /// Sets the finalizer.
    void SetFinalizer(Engine::Ptr<ILoadFinalizer> finalizer) { m_Finalizer = std::move(finalizer); }
    /// All groups of the setup, in order (authored as "_Groups").
    const std::vector<Engine::Ptr<LoadGroupDefinition>>& Groups() const { return m_Groups; }
    /// Replaces the groups.
    void SetGroups(std::vector<Engine::Ptr<LoadGroupDefinition>> groups) { m_Groups = std::move(groups); }

    // ---- Operations ----

    /// Initialize on every group, available or not, in list order.
    void Initialize();
    /// Terminate on every group, available or not, in list order.
    void Terminate();
    /// Loads the setup: sequentially in sorted order, or all available groups at once.
    Engine::Task<> Load();

    /// Lazily, the non-null groups whose IsAvailable holds, in list order.
    Engine::Seq<Engine::Ptr<LoadGroupDefinition>> GetAvailableLoadGroups() const;
    /// Lazily, the valid items of the available groups; null entries are reported on every walk.
    Engine::Seq<Engine::Ptr<ALoadItemDefinition>> GetValidLoadItems() const;
    /// The items of the available groups in sorted order (sorted now), filtered lazily to the valid ones.
    Engine::Seq<Engine::Ptr<ALoadItemDefinition>> GetValidLoadItemsSorted() const;

    /// Reads the authored fields ("_Groups": null fails the asset); an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Authored as "_ApplicationRunInBackground".
    bool m_ApplicationRunInBackground = true;
    /// Authored as "_UnloadSceneOnComplete".
    bool m_UnloadSceneOnComplete = true;
    /// Authored inline as "_Finalizer".
    Engine::Ptr<ILoadFinalizer> m_Finalizer;
    /// Authored as "_Groups".
    std::vector<Engine::Ptr<LoadGroupDefinition>> m_Groups;

private:
    // The items to load one by one, with the waits that would never end dropped.
    std::vector<Engine::Ptr<ALoadItemDefinition>> PlanSequentialLoad() const;
    // Drops the waits of the parallel load that would never end.
    void PlanParallelLoad() const;
};

} // namespace Vesk::Loader
