#pragma once

#include <utility>

#include "data/saving/ASaveObject.h"
#include "data/saving/dirty/AJsonSaveObjectDirty.h"
#include "data/saving/dirty/ASaveObjectDirty.h"
#include "data/saving/dirty/DirtyFlag.h"
#include "data/saving/dirty/ISaveObjectDirty.h"
#include "platform/object/Object.h"

namespace Vesk::CurrencySystem
{

/// A non-owning link from a wallet or a pocket to the save object whose records it changes: marks it dirty, and runs
/// changes of its records under its lock while a background operation of its storage may be reading or writing them
/// (ASaveObject::ChangeFromMainThread). Main thread only.
class SaveObjectLink
{
public:
    SaveObjectLink() = default;
    explicit SaveObjectLink(Engine::Weak<Saving::Dirty::ISaveObjectDirty> saveObject)
        : _saveObject(std::move(saveObject))
    {
        _linked = _saveObject.owner_before(Engine::Weak<Saving::Dirty::ISaveObjectDirty>()) ||
                  Engine::Weak<Saving::Dirty::ISaveObjectDirty>().owner_before(_saveObject);
        const Engine::Ptr<Saving::Dirty::ISaveObjectDirty> held = _saveObject.lock();
        const Engine::Ptr<Saving::ASaveObject> root = std::dynamic_pointer_cast<Saving::ASaveObject>(held);
        _syncRoot = root;
        _root = root.get();
        _target = held.get();
        _marked = dynamic_cast<Saving::Dirty::AJsonSaveObjectDirty*>(_target);
    }

    /// The save object, or none.
    Engine::Ptr<Saving::Dirty::ISaveObjectDirty> Lock() const { return _saveObject.lock(); }
    /// True while the save object lives: then Root (for a save object base) may be used without taking a reference,
    /// until the caller runs code that may drop one (a listener), since only the main thread drops the last reference
    /// of a save object. Main thread only.
    [[gnu::always_inline]] bool IsAlive() const { return !_saveObject.expired(); }
    /// The weak reference.
    const Engine::Weak<Saving::Dirty::ISaveObjectDirty>& Reference() const { return _saveObject; }
    /// The save object as its base, when it is one; only valid while the caller holds what Lock answered (or, as
    /// IsAlive tells, while it lives).
    Saving::ASaveObject* Root() const { return _root; }
    /// True when both links lead to the same save object, which is a save object base.
    bool SameRoot(const SaveObjectLink& other) const
    {
        return _root != nullptr && _root == other._root && !_syncRoot.owner_before(other._syncRoot) &&
               !other._syncRoot.owner_before(_syncRoot);
    }
    /// Marks the save object (nothing without one).
    void SetDirty(Saving::Dirty::DirtyFlag flag) const
    {
        if (Engine::Ptr<Saving::Dirty::ISaveObjectDirty> saveObject = _saveObject.lock())
            saveObject->SetDirty(flag);
    }
    /// Marks the save object while it lives, without taking a reference (main thread only, as IsAlive).
    [[gnu::always_inline]] void SetDirtyWhileAlive(Saving::Dirty::DirtyFlag flag) const
    {
        if (_saveObject.expired())
            return;
        // The usual save object keeps its urgency in a plain member: marked inline, without a virtual call.
        if (_marked != nullptr) [[likely]]
            _marked->MarkDirty(flag);
        else
            _target->SetDirty(flag);
    }
    /// Runs change under the save object's lock (without one, just runs it).
    template <class F> void Locked(F&& change) const
    {
        if (Engine::Ptr<Saving::ASaveObject> root = _syncRoot.lock())
        {
            std::lock_guard lock(root->SyncRoot());
            change();
        }
        else
            change();
    }
    /// Runs change, which writes records of the save object, from the main thread: under the object's lock while a
    /// background operation may use the object (without an object, just runs it).
    template <class F> void ChangeRecords(F&& change) const
    {
        if (Engine::Ptr<Saving::ASaveObject> root = _syncRoot.lock())
            root->ChangeFromMainThread(change);
        else
            change();
    }
    /// Forgets the save object.
    void Reset()
    {
        _saveObject.reset();
        _syncRoot.reset();
        _root = nullptr;
        _target = nullptr;
        _marked = nullptr;
        _linked = false;
    }
    /// True when made with a save object and not Reset since (the object may be gone).
    bool IsLinked() const { return _linked; }

private:
    Engine::Weak<Saving::Dirty::ISaveObjectDirty> _saveObject;
    Engine::Weak<Saving::ASaveObject> _syncRoot;
    Saving::ASaveObject* _root = nullptr;
    Saving::Dirty::ISaveObjectDirty* _target = nullptr;
    Saving::Dirty::AJsonSaveObjectDirty* _marked = nullptr;
    bool _linked = false;
};

} // namespace Vesk::CurrencySystem
