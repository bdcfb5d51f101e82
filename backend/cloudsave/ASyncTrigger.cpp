/*
 * Passes a sync request on to the listeners, with the trigger itself as argument.
 */
#include "backend/cloudsave/ASyncTrigger.h"

namespace Vesk::GameServices::CloudSave
{

void ASyncTrigger::TriggerSync()
{
    if (_onSyncTriggered.HasListeners())
        _onSyncTriggered.Dispatch(SharedAs<ASyncTrigger>());
}

} // namespace Vesk::GameServices::CloudSave
