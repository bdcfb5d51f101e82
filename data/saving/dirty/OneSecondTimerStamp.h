#pragma once

namespace Vesk::Saving::Dirty
{

class IDataStorageDirty;

/// A storage due for its one-second write.
struct OneSecondTimerStamp
{
    /// Real seconds since the application started at which the storage is due.
    float TimeStamp = 0.0f;
    /// The storage.
    IDataStorageDirty* DataStorage = nullptr;
};

} // namespace Vesk::Saving::Dirty
