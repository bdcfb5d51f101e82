#pragma once

#include <exception>
#include <optional>

#include "core/loader/ALoadableServiceManager.h"

namespace Vesk::Firebase
{

/// The app platform's core service: runs the SDK's dependency check and registers whatever it says, so the
/// services built on the platform go on even when it is unusable.
class FirebaseCoreManager : public Loader::ALoadableServiceManager<FirebaseCoreManager>
{
public:
    /// The stored status, or 7 (unavailable for another reason) before a check has finished.
    int DependencyStatus() const;

protected:
    bool OnLoadedCalledManually() const override { return true; }
    Engine::Task<> LoadRoutine(Loader::LoadProgressCallback progress) override;
    virtual void OnLoadError(const std::exception_ptr& error);

private:
    std::optional<int> _dependencyStatus;
};

} // namespace Vesk::Firebase
