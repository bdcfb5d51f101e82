#pragma once

#include "backend/cloudsave/ADataContainerSyncObject.h"
#include "data/saving/datacontainers/IPersistentDataContainer.h"

namespace Vesk::GameServices::CloudSave
{

/// A persistent variable as one cloud item under its SaveID; any dirty change marks it dirty.
class PersistentVariableContainerSyncObject final : public ADataContainerSyncObject
{
public:
    PersistentVariableContainerSyncObject(Engine::Ptr<Saving::DataContainers::IPersistentDataContainer> container,
                                          Engine::Ptr<CloudSaveSO> so);
    ~PersistentVariableContainerSyncObject() override;

    std::string SaveId() const override;
    /// The variable's text; "" after logging "Couldn't serialize data".
    std::string GetData() override;
    /// The variable reads the text and is saved at the end of the frame; a text it refuses is logged.
    void LoadData(const std::string& serializedData) override;
    void RegisterOnChangedHandler() override;
    void Dispose() override;

private:
    void OnDirtyChange(Saving::DataContainers::IPersistentDataContainer* container, Saving::Dirty::DirtyFlag flag);
    void Unsubscribe();

    Engine::Ptr<Saving::DataContainers::IPersistentDataContainer> _container;
    bool _subscribed = false;
};

} // namespace Vesk::GameServices::CloudSave
