#pragma once

#include <mutex>

#include "data/saving/ISaveObject.h"
#include "platform/object/Object.h"
#include "platform/signals/Delegate.h"
#include "platform/signals/Signal.h"

namespace Vesk::Saving
{

/// The base of every save object. It carries save requests from the object to its storage, which listens to its
/// two events. Subclasses describe their saved members with a DescribeJson.
class ASaveObject : public Engine::Object, public ISaveObject
{
public:
    /// A listener of the save request.
    using SaveListener = Engine::Delegate<void()>;
    /// A listener of the background save request, given the completion to call.
    using AsyncSaveListener = Engine::Delegate<void(SaveCompletion)>;

    ASaveObject() = default;

    /// Adds a listener of the save request.
    virtual void AddSaveListener(const SaveListener& listener);
    /// Removes a listener of the save request.
    virtual void RemoveSaveListener(const SaveListener& listener);
    /// Adds a listener of the background save request.
    virtual void AddAsyncSaveListener(const AsyncSaveListener& listener);
    /// Removes a listener of the background save request.
    virtual void RemoveAsyncSaveListener(const AsyncSaveListener& listener);

    /// Asks the listeners (the storage) to write; false, doing nothing, when there is none.
    bool Save() override;
    /// Asks the listeners to write in the background; without one logs the error "[<class>] Async saving is not
    /// implemented!" and answers false.
    bool SaveAsync(SaveCompletion callback) override;

    /// Resets every member to its default.
    void WriteDefaults() override = 0;
    /// Called once the storage has created or loaded the object.
    virtual void OnInitialized() {}
    /// Called after every load of the storage (on the loading thread).
    virtual void OnLoaded() {}

    /// The object's lock: serialisation and population hold it. Hold it to change members while a background save or
    /// load of the object may run.
    std::recursive_mutex& SyncRoot() const { return _syncRoot; }

private:
    Engine::Signal<> _saveEvent;
    Engine::Signal<SaveCompletion> _asyncSaveEvent;
    mutable std::recursive_mutex _syncRoot;
};

} // namespace Vesk::Saving
