/*
 * Forwards save, load, delete and key-list calls to the current cloud-save backend and turns a
 * CloudSaveException into an invalid response, so callers test the response for such errors. The
 * loads and the key list share CloudSaveCall; save and delete, whose responses carry no value,
 * have their own try blocks. Save also raises the saved signal. Errors of other types leave
 * through the awaited task.
 */
#include "backend/cloudsave/BaseCloudSaveManager.h"

#include <exception>
#include <utility>

#include "backend/common/GameServicesManager.h"

namespace Vesk::GameServices::CloudSave
{

namespace
{

using Engine::GameServices::CloudSaveException;

Engine::GameServices::ICloudSaveService& CloudSaveBackend()
{
    return Engine::GameServices::CloudSaveService::Current();
}

// Awaits the call: its value, or the invalid response of a cloud-save error; other errors pass on.
template <class T> Engine::Task<Common::GSResponseOf<T>> CloudSaveCall(Engine::Task<T> call)
{
    std::exception_ptr failure;
    try
    {
        T value = co_await call;
        co_return Common::GSResponseOf<T>::GetValidResponse(std::move(value));
    }
    catch (const CloudSaveException&)
    {
        failure = std::current_exception();
    }
    co_return Common::GSResponseOf<T>::GetInvalidResponse(failure);
}

} // namespace

Engine::Task<> BaseCloudSaveManager::LoadRoutine(Vesk::Loader::LoadProgressCallback progress)
{
    static_cast<void>(progress);
    return Engine::Task<>::CompletedTask();
}

void BaseCloudSaveManager::PopulateDependencies(DependencySet& dependencies)
{
    ALoadableServiceManager::PopulateDependencies(dependencies);
    // Inserted after the base call, so this entry adds to the base's dependencies and does not
    // replace them.
    dependencies.insert(typeid(Vesk::GameServices::GameServicesManager));
}

Engine::Task<Common::GSResponse> BaseCloudSaveManager::SaveDataToCloud(std::map<std::string, Engine::Json> data)
{
    // Held in the coroutine frame across the await: without it the manager could be destroyed
    // meanwhile, and the dispatch below would use a dead signal.
    Engine::Ptr<Engine::Object> self = shared_from_this();
    std::exception_ptr failure;
    try
    {
        Engine::Task<std::map<std::string, std::string>> saving = CloudSaveBackend().SaveAsync(std::move(data));
        co_await saving;
    }
    catch (const CloudSaveException&)
    {
        failure = std::current_exception();
    }
    // Runs on success and on a CloudSaveException, before the awaiter gets its response. Any other
    // error leaves at the await above, so no signal is raised for it.
    _saveDataSavedSignal.Dispatch(failure == nullptr);
    if (failure)
        co_return Common::GSResponse::GetInvalidResponse(failure);
    co_return Common::GSResponse::GetValidResponse();
}

Engine::Task<Common::GSResponseOf<ICloudSaveData::ItemMap>>
BaseCloudSaveManager::LoadDataFromCloud(std::set<std::string> keys)
{
    return CloudSaveCall(CloudSaveBackend().LoadAsync(std::move(keys)));
}

Engine::Task<Common::GSResponseOf<ICloudSaveData::ItemMap>> BaseCloudSaveManager::LoadAllDataFromCloud()
{
    return CloudSaveCall(CloudSaveBackend().LoadAllAsync());
}

Engine::Task<Common::GSResponse> BaseCloudSaveManager::DeleteDataOnCloud(std::string key)
{
    // No reference to the manager is kept here, unlike in SaveDataToCloud, because nothing after
    // the await touches a member. Code added below that does would need one.
    std::exception_ptr failure;
    try
    {
        Engine::Task<> deleting = CloudSaveBackend().DeleteAsync(std::move(key));
        co_await deleting;
    }
    catch (const CloudSaveException&)
    {
        failure = std::current_exception();
    }
    if (failure)
        co_return Common::GSResponse::GetInvalidResponse(failure);
    co_return Common::GSResponse::GetValidResponse();
}

Engine::Task<Common::GSResponseOf<std::vector<std::string>>> BaseCloudSaveManager::RetrieveAllKeys()
{
    return CloudSaveCall(CloudSaveBackend().ListAllKeysAsync());
}

} // namespace Vesk::GameServices::CloudSave
