#include "platform/backend/LocalCloudSaveService.h"

#include <string>
#include <utility>

#include "platform/diagnostics/Log.h"

namespace Engine::GameServices
{

LocalCloudSaveService::LocalCloudSaveService(std::shared_ptr<LocalGameBackend> backend)
    : FileCloudSaveService(backend->StorePath()), _backend(std::move(backend))
{
}

Engine::Json LocalCloudSaveService::ReadDocument() const { return _backend->CloudSaveDocument(); }

void LocalCloudSaveService::WriteDocument(const Engine::Json& document) const
{
    std::string error;
    if (_backend->TryStoreCloudSaveDocument(document, error))
        return;
    // The request fails, so the caller keeps its data to upload again; the stored document stays as it was.
    ENGINE_LOG_ERROR("[CloudSave] " + error);
    throw CloudSaveException(CloudSaveException::Unavailable, "The cloud save is unavailable: " + error);
}

} // namespace Engine::GameServices
