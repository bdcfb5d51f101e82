#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "backend/common/GSResponse.h"
#include "core/services/IService.h"
#include "platform/backend/CloudSaveService.h"
#include "platform/json/Json.h"
#include "platform/signals/Signal.h"
#include "platform/tasks/Task.h"

namespace Vesk::GameServices::CloudSave
{

/// The signed-in player's cloud save: items of a key and a JSON value.
class ICloudSaveData : public Vesk::Core::IService
{
public:
    using ItemMap = std::map<std::string, Engine::GameServices::CloudSaveItem>;

    /// Raised after every upload that reached the backend: whether it succeeded.
    virtual Engine::Signal<bool>& SaveDataSavedSignal() = 0;
    virtual Engine::Task<Common::GSResponse> SaveDataToCloud(std::map<std::string, Engine::Json> data) = 0;
    virtual Engine::Task<Common::GSResponseOf<ItemMap>> LoadDataFromCloud(std::set<std::string> keys) = 0;
    virtual Engine::Task<Common::GSResponseOf<ItemMap>> LoadAllDataFromCloud() = 0;
    virtual Engine::Task<Common::GSResponse> DeleteDataOnCloud(std::string key) = 0;
    virtual Engine::Task<Common::GSResponseOf<std::vector<std::string>>> RetrieveAllKeys() = 0;
    /// Does nothing here.
    virtual void InvalidateData() {}
};

} // namespace Vesk::GameServices::CloudSave
