#pragma once

#include "platform/object/Object.h"
#include "platform/signals/Signal.h"

namespace Vesk::GameServices::CloudSave
{

/// An authored object that asks for an upload when something happens; inactive until Register.
class ASyncTrigger : public Engine::Object
{
public:
    using SyncTriggeredEvent = Engine::Signal<Engine::Ptr<ASyncTrigger>>;

    /// Starts watching.
    virtual void Register() = 0;
    /// Stops watching.
    virtual void Unregister() = 0;
    /// Told after a successful upload; empty here.
    virtual void OnDataSynced() {}

    /// Raises OnSyncTriggered with this trigger when it has handlers.
    void TriggerSync();
    /// Removes every OnSyncTriggered handler.
    void ClearEvents() { _onSyncTriggered.RemoveAllListeners(); }
    void AddOnSyncTriggered(const SyncTriggeredEvent::Callback& handler) { _onSyncTriggered.AddListener(handler); }
    void RemoveOnSyncTriggered(const SyncTriggeredEvent::Callback& handler)
    {
        _onSyncTriggered.RemoveListener(handler);
    }

private:
    SyncTriggeredEvent _onSyncTriggered;
};

} // namespace Vesk::GameServices::CloudSave
