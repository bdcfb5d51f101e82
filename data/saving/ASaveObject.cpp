/*
 * Forwards save requests from a save object to the listeners registered on its two events, one for
 * direct and one for background saves.
 */
#include "data/saving/ASaveObject.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"

namespace Vesk::Saving
{

void ASaveObject::AddSaveListener(const SaveListener& listener) { _saveEvent.AddListener(listener); }

void ASaveObject::RemoveSaveListener(const SaveListener& listener) { _saveEvent.RemoveListener(listener); }

void ASaveObject::AddAsyncSaveListener(const AsyncSaveListener& listener) { _asyncSaveEvent.AddListener(listener); }

void ASaveObject::RemoveAsyncSaveListener(const AsyncSaveListener& listener)
{
    _asyncSaveEvent.RemoveListener(listener);
}

bool ASaveObject::Save()
{
    if (_saveEvent.Listener.Empty())
        return false;
    _saveEvent.Dispatch();
    // Tells only that listeners were called, not that anything was written.
    return true;
}

bool ASaveObject::SaveAsync(SaveCompletion callback)
{
    if (_asyncSaveEvent.Listener.Empty())
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) + "Async saving is not implemented!");
        // The callback is dropped uncalled, so the caller must act on this result.
        return false;
    }
    _asyncSaveEvent.Dispatch(std::move(callback));
    return true;
}

} // namespace Vesk::Saving
