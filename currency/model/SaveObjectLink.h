#pragma once

#include <mutex>
#include <utility>

#include "data/saving/ASaveObject.h"
#include "data/saving/dirty/DirtyFlag.h"
#include "data/saving/dirty/ISaveObjectDirty.h"
#include "platform/object/Object.h"

namespace Vesk::CurrencySystem
{

/// A non-owning link from a wallet or a pocket to the save object whose records it changes: marks it dirty, and runs
/// changes of its records under its lock, since a background save of the storage may be writing them.
class SaveObjectLink
{
public:
    SaveObjectLink() = default;
    explicit SaveObjectLink(Engine::Weak<Saving::Dirty::ISaveObjectDirty> saveObject)
        : _saveObject(std::move(saveObject)),
          _syncRoot(std::dynamic_pointer_cast<Saving::ASaveObject>(_saveObject.lock()))
    {
    }

    /// The save object, or none.
    Engine::Ptr<Saving::Dirty::ISaveObjectDirty> Lock() const { return _saveObject.lock(); }
    /// The weak reference.
    const Engine::Weak<Saving::Dirty::ISaveObjectDirty>& Reference() const { return _saveObject; }
    /// Marks the save object (nothing without one).
    void SetDirty(Saving::Dirty::DirtyFlag flag) const
    {
        if (Engine::Ptr<Saving::Dirty::ISaveObjectDirty> saveObject = _saveObject.lock())
            saveObject->SetDirty(flag);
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
    /// Forgets the save object.
    void Reset()
    {
        _saveObject.reset();
        _syncRoot.reset();
    }

private:
    Engine::Weak<Saving::Dirty::ISaveObjectDirty> _saveObject;
    Engine::Weak<Saving::ASaveObject> _syncRoot;
};

} // namespace Vesk::CurrencySystem
