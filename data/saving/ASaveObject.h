#pragma once

#include <atomic>
#include <mutex>

#include "data/saving/ISaveObject.h"
#include "platform/object/Object.h"
#include "platform/signals/Delegate.h"
#include "platform/signals/Signal.h"

namespace Vesk::Saving
{

/// The base of every save object. It carries save requests from the object to its storage, which listens to its
/// two events. Subclasses describe their saved members with a DescribeJson. The last reference to a save object is
/// dropped on the main thread (a background operation hands its references back there), so the main thread may use
/// one that a weak reference shows alive without taking a reference, as long as nothing it calls meanwhile drops one.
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

    /// Runs change, which writes members of the object, from the thread that starts its storage's background
    /// operations (the main thread; a background operation chained from another one counts as started by it): under
    /// SyncRoot while such an operation may read or write the object, directly while none does, since then no other
    /// thread touches the object and only this thread could start one.
    template <class F> void ChangeFromMainThread(F&& change) const
    {
        // Acquire: whatever the last operation did to the object comes before this change.
        if (_backgroundUses.load(std::memory_order_acquire) == 0) [[likely]]
        {
            change();
            return;
        }
        std::lock_guard lock(_syncRoot);
        change();
    }
    /// A background operation of the storage starts using the object; called before its thread starts.
    void BeginBackgroundUse() { _backgroundUses.fetch_add(1, std::memory_order_relaxed); }
    /// The operation is done with the object (its work and completion have run).
    void EndBackgroundUse() { _backgroundUses.fetch_sub(1, std::memory_order_release); }

private:
    Engine::Signal<> _saveEvent;
    Engine::Signal<SaveCompletion> _asyncSaveEvent;
    mutable std::recursive_mutex _syncRoot;
    // Background operations using the object now.
    std::atomic<int> _backgroundUses{0};
};

} // namespace Vesk::Saving
