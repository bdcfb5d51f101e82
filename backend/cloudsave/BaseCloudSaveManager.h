#pragma once

#include "backend/cloudsave/ICloudSaveData.h"
#include "core/loader/ALoadableServiceManager.h"

namespace Vesk::GameServices::CloudSave
{

/// The wrappers over the backend's cloud save, registered under ICloudSaveData: a cloud-save error becomes an
/// invalid GSResponse with its reason and code; any other error reaches the awaiter. None retries.
class BaseCloudSaveManager : public Vesk::Loader::ALoadableServiceManager<ICloudSaveData>, public ICloudSaveData
{
public:
    Engine::Signal<bool>& SaveDataSavedSignal() override { return _saveDataSavedSignal; }
    /// Saves every entry in one request; raises SaveDataSavedSignal with the outcome when the backend answered.
    Engine::Task<Common::GSResponse> SaveDataToCloud(std::map<std::string, Engine::Json> data) override;
    Engine::Task<Common::GSResponseOf<ItemMap>> LoadDataFromCloud(std::set<std::string> keys) override;
    Engine::Task<Common::GSResponseOf<ItemMap>> LoadAllDataFromCloud() override;
    Engine::Task<Common::GSResponse> DeleteDataOnCloud(std::string key) override;
    Engine::Task<Common::GSResponseOf<std::vector<std::string>>> RetrieveAllKeys() override;

protected:
    /// Completes at once.
    Engine::Task<> LoadRoutine(Vesk::Loader::LoadProgressCallback progress) override;
    /// The base's dependencies and the backend start-up service.
    void PopulateDependencies(DependencySet& dependencies) override;

private:
    Engine::Signal<bool> _saveDataSavedSignal;
};

} // namespace Vesk::GameServices::CloudSave
