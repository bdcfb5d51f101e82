#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>

#include "currency/model/CurrencySO.h"
#include "data/saving/dirty/JsonDataStorageDirty.h"

namespace Vesk::CurrencySystem
{

/// The storage of the currency file. On top of the dirty-tracked JSON storage it
/// - keeps a copy of the last file that read whole ("<id>.last.<ext>", encrypted like the file), and restores it when
///   the file cannot be read (the unreadable file is kept as the storage's backup), before falling back to defaults:
///   otherwise the next save would overwrite every balance with the starting amounts;
/// - makes a save asked for during a background load wait until the load is over, so that it never writes a
///   half-filled object.
class CurrencyDataStorage : public Saving::Dirty::JsonDataStorageDirty<CurrencySO>
{
    using Base = Saving::Dirty::JsonDataStorageDirty<CurrencySO>;

public:
    /// How long a save waits for a background load before it gives up (logged, nothing written).
    static constexpr std::chrono::seconds LOAD_WAIT_LIMIT{30};

    /// Automatic load off, as the manager creates it.
    CurrencyDataStorage(std::string uniqueSaveID, std::string_view password, bool serverSync = true,
                        std::string extension = "dat");

    /// The path of the last good copy.
    std::string LastGoodCopyPath() const;

    /// Waits (at most timeout) until no background operation of the storage runs; true when none does.
    bool WaitForBackgroundWork(std::chrono::milliseconds timeout) const { return WaitForBackgroundOperation(timeout); }

    bool Save() override;
    bool LoadAsync(Saving::SaveCompletion callback = {}) override;

protected:
    bool ParseData(std::string_view data, bool overrideExisting = true) override;
    void OnLoaded() override;

private:
    void EndLoad();
    void KeepLastGoodCopy(const std::string& text);
    void RestoreLastGoodCopy();

    std::mutex _loadMutex;
    std::condition_variable _loadEnded;
    bool _loadRunning = false;
    // The outcome of the text parsed by the load under way, and its text.
    std::optional<bool> _parsed;
    std::string _parsedText;
};

} // namespace Vesk::CurrencySystem
