#pragma once

#include <memory>

#include "platform/backend/CloudSaveService.h"
#include "platform/backend/LocalGameBackend.h"

namespace Engine::GameServices
{

/// The cloud save of the local game backend: its document is the backend's, kept in the backend's store, so the
/// player signed in on a later run over the same folder reads back what was saved.
class LocalCloudSaveService final : public FileCloudSaveService
{
public:
    explicit LocalCloudSaveService(std::shared_ptr<LocalGameBackend> backend);

    const std::shared_ptr<LocalGameBackend>& Backend() const { return _backend; }

protected:
    Engine::Json ReadDocument() const override;
    void WriteDocument(const Engine::Json& document) const override;

private:
    std::shared_ptr<LocalGameBackend> _backend;
};

} // namespace Engine::GameServices
