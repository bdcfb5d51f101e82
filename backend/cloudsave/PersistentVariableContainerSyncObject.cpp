/*
 * Mirrors one persistent variable container as a cloud item: its serialized value goes out, a
 * cloud text is handed to it to load, and its dirty event marks the item as changed. The listener
 * is bound to a plain this, so it must be removed before the object dies; Dispose and the
 * destructor both do that through Unsubscribe, where _subscribed turns the second call into a
 * no-op.
 */
#include "backend/cloudsave/PersistentVariableContainerSyncObject.h"

#include "core/logging/Debug.h"

namespace Vesk::GameServices::CloudSave
{

namespace
{

using ContainerDirtyListener = Saving::DataContainers::IPersistentDataContainer::DirtyChangeEventDelegate;

} // namespace

PersistentVariableContainerSyncObject::PersistentVariableContainerSyncObject(
    Engine::Ptr<Saving::DataContainers::IPersistentDataContainer> container, Engine::Ptr<CloudSaveSO> so)
    : ADataContainerSyncObject(std::move(so)), _container(std::move(container))
{
}

PersistentVariableContainerSyncObject::~PersistentVariableContainerSyncObject() { Unsubscribe(); }

std::string PersistentVariableContainerSyncObject::SaveId() const
{
    return _container ? _container->SaveID() : std::string();
}

std::string PersistentVariableContainerSyncObject::GetData()
{
    std::string text;
    if (_container)
    {
        // Read once, so a variable not yet loaded takes its value before it is written out.
        static_cast<void>(_container->GetObjectValue());
        if (_container->TrySerializeData(text))
            return text;
    }
    // Reached without a container as well as after a failed serialization; the caller gets an
    // empty string either way.
    VDEBUG_LOG_ERROR("Couldn't serialize data");
    return std::string();
}

void PersistentVariableContainerSyncObject::LoadData(const std::string& serializedData)
{
    if (!_container)
        return;
    // The text is not parsed beforehand as in DataStorageSyncObject: the container judges whether
    // it reads. No save is called here either; the flag passed along leaves that to the container.
    if (!_container->TryLoadDataFromExternalString(serializedData, Saving::Dirty::DirtyFlag::OnEndOfFrame))
        VDEBUG_LOG_ERROR("[PersistentVariableContainerSyncObject] The cloud item '" + SaveId() +
                         "' does not read; the local value is kept");
}

void PersistentVariableContainerSyncObject::RegisterOnChangedHandler()
{
    // Allows repeated calls: a second one adds no second listener, so the single removal in
    // Unsubscribe is enough.
    if (!_container || _subscribed)
        return;
    _container->AddOnDirtyChangeEvent(
        ContainerDirtyListener::Bind(this, &PersistentVariableContainerSyncObject::OnDirtyChange));
    _subscribed = true;
}

void PersistentVariableContainerSyncObject::Dispose()
{
    ADataContainerSyncObject::Dispose();
    Unsubscribe();
}

void PersistentVariableContainerSyncObject::OnDirtyChange(Saving::DataContainers::IPersistentDataContainer* container,
                                                          Saving::Dirty::DirtyFlag flag)
{
    static_cast<void>(container);
    static_cast<void>(flag);
    // The container's current flag decides, not the one in the event. With OnEndOfFrame the item
    // turns dirty and its local time is stamped; with NoChange nothing happens, so a flag going
    // back to rest does not pass for a new local change.
    if (_container && _container->DirtyFlagValue() != Saving::Dirty::DirtyFlag::NoChange)
        SetIsDirty(true);
}

void PersistentVariableContainerSyncObject::Unsubscribe()
{
    if (!_container || !_subscribed)
        return;
    _container->RemoveOnDirtyChangeEvent(
        ContainerDirtyListener::Bind(this, &PersistentVariableContainerSyncObject::OnDirtyChange));
    _subscribed = false;
}

} // namespace Vesk::GameServices::CloudSave
