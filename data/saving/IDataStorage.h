#pragma once

namespace Vesk::Saving
{

/// A storage that can be told that its save object changed.
class IDataStorage
{
public:
    virtual ~IDataStorage() = default;

    /// Marks the save object as changed (what that schedules is the storage's matter).
    virtual void SetAsDirty() = 0;
};

} // namespace Vesk::Saving
