#pragma once

#include <typeindex>
#include <unordered_set>
#include <vector>

#include "core/loader/IDependencyOwner.h"
#include "core/loader/ILoadable.h"
#include "core/services/ABaseServiceManager.h"
#include "platform/sequence/Seq.h"
#include "platform/tasks/Task.h"

namespace Vesk::Loader
{

/// A service component that the loader creates and loads; it registers under T only once its own load
/// routine has finished (or when it calls OnLoaded itself, see OnLoadedCalledManually).
template <class T>
class ALoadableServiceManager : public Vesk::Core::ABaseServiceManager<T>, public ILoadable, public IDependencyOwner
{
public:
    /// The set the dependency declaration is collected in.
    using DependencySet = std::unordered_set<std::type_index>;

    /// Applies the destruction protection, awaits LoadRoutine, then (unless OnLoadedCalledManually) OnLoaded.
    Engine::Task<> Load(LoadProgressCallback progress) override
    {
        // Keeps the component's memory alive for the whole routine, even when it is destroyed meanwhile.
        Engine::Ptr<Engine::Object> self = this->shared_from_this();
        this->ApplyDestroyProtectionType();
        Engine::Task<> routine = LoadRoutine(std::move(progress));
        co_await routine;
        if (!OnLoadedCalledManually())
            this->OnLoaded();
    }

    /// A new set of the service types filled by PopulateDependencies.
    Engine::Seq<std::type_index> GetDependencies() override
    {
        DependencySet dependencies;
        PopulateDependencies(dependencies);
        return Engine::Seq<std::type_index>::FromVector(
            std::vector<std::type_index>(dependencies.begin(), dependencies.end()));
    }

protected:
    /// False: creation applies no destruction protection (Load does).
    bool ApplyDestroyProtectionInAwake() const override { return false; }

    /// True for a service that calls OnLoaded itself; Load then leaves it out.
    virtual bool OnLoadedCalledManually() const { return false; }

    /// The service's own loading: reports progress through `progress`, completes when the service is ready.
    virtual Engine::Task<> LoadRoutine(LoadProgressCallback progress) = 0;

    /// Adds the service types this service needs; an override calls the base first.
    virtual void PopulateDependencies(DependencySet& dependencies) { static_cast<void>(dependencies); }
};

} // namespace Vesk::Loader
