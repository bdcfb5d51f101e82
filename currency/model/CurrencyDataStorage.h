#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "currency/model/CurrencySO.h"
#include "data/saving/dirty/JsonDataStorageDirty.h"

namespace Vesk::CurrencySystem
{

/// The storage of the currency file. On top of the dirty-tracked JSON storage it
/// - keeps a copy of the last file that read whole ("<id>.last.<ext>", encrypted like the file), and restores it when
///   the file cannot be read (the unreadable file is kept as the storage's backup), before falling back to defaults:
///   otherwise the next save would overwrite every balance with the starting amounts;
/// - reads a file whole only when it holds balances: no record of any wallet left out or lacking one of its members,
///   and, once the currencies are known, a record of one of them in the global wallet. Records of currencies without
///   a definition beside them are kept and written back untouched;
/// - like every storage, makes a save asked for during a background load wait until the load is over (at most
///   LOAD_WAIT_LIMIT), so that it never writes a half-filled object.
class CurrencyDataStorage : public Saving::Dirty::JsonDataStorageDirty<CurrencySO>
{
    using Base = Saving::Dirty::JsonDataStorageDirty<CurrencySO>;

public:
    /// Automatic load off, as the manager creates it.
    CurrencyDataStorage(std::string uniqueSaveID, std::string_view password, bool serverSync = true,
                        std::string extension = "dat");

    /// The path of the last good copy.
    std::string LastGoodCopyPath() const;
    /// The identifiers a record must have for the file to hold a balance (the currencies and the identifiers they
    /// are migrated from); with none, a file without records does too. Set before loading.
    void SetKnownCurrencyIDs(std::vector<std::string> currencyIDs) { _knownCurrencyIDs = std::move(currencyIDs); }

    /// Waits (at most timeout) until no background operation of the storage runs; true when none does.
    bool WaitForBackgroundWork(std::chrono::milliseconds timeout) const { return WaitForBackgroundOperation(timeout); }

protected:
    bool ParseData(std::string_view data, bool overrideExisting = true) override;
    void OnLoaded() override;

private:
    // ParseData of the base, then the checks that the text holds balances.
    bool ReadBalances(std::string_view data, bool overrideExisting);
    // Why a text that was read gives no balances to use; empty when it does.
    std::string UnusableReason(std::string_view data);
    void KeepLastGoodCopy(const std::string& text);
    void RestoreLastGoodCopy();

    std::vector<std::string> _knownCurrencyIDs;

    // The outcome of the text parsed by the load under way, and its text.
    std::optional<bool> _parsed;
    std::string _parsedText;
};

} // namespace Vesk::CurrencySystem
