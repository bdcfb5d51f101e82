/*
 * Loads the currency save data, builds the global wallet on it and gives access to that wallet and
 * to the custom wallets. Initialize creates the storage and starts the load; CompleteLoad then
 * repairs the data, migrates old ids, builds the global wallet and reports the service as loaded,
 * in that order. Calls on the global wallet go through Global, which throws while there is none,
 * and custom wallet calls need _initialized, set at the end of CompleteLoad. Records and custom
 * wallet entries are added, renamed or removed under the save object's SyncRoot. OnDestroy writes
 * unsaved changes before it disposes of the storage.
 */
#include "currency/model/BaseCurrencyManager.h"

#include <algorithm>
#include <exception>
#include <mutex>

#include "currency/model/CurrencyDefinitionsTranslator.h"
#include "currency/model/CurrencyPocketDoubleSO.h"
#include "currency/model/CurrencyPocketIntSO.h"
#include "data/encryption/SaveSettings.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Log.h"

namespace Vesk::CurrencySystem
{
namespace
{
const std::string LOG_HEADER = "[BaseCurrencyManager] ";
constexpr const char* NOT_INITIALIZED = "Called when CurrencyManager is not yet initialized";

// Both records of one kind: the new one takes the sum.
bool TryMerge(ACurrencyPocketSO& into, const ACurrencyPocketSO& from)
{
    // The exact types must match, which also makes the static_casts below valid. A mixed pair, or
    // a kind other than the two handled here, answers false and leaves both records as they were.
    if (typeid(into) != typeid(from))
        return false;
    if (auto* whole = dynamic_cast<CurrencyPocketIntSO*>(&into))
    {
        whole->Add(static_cast<const CurrencyPocketIntSO&>(from));
        return true;
    }
    if (auto* fractional = dynamic_cast<CurrencyPocketDoubleSO*>(&into))
    {
        fractional->Add(static_cast<const CurrencyPocketDoubleSO&>(from));
        return true;
    }
    return false;
}
} // namespace

// The task ends when Initialize returns, which in asynchronous mode can be before the file is
// ready. Completion is signalled by the OnLoaded call in CompleteLoad instead.
Engine::Task<> BaseCurrencyManager::LoadRoutine(Loader::LoadProgressCallback /*progress*/)
{
    Initialize();
    co_return;
}

void BaseCurrencyManager::Initialize()
{
    _currencyDS = Engine::MakeObject<CurrencyDataStorage>(m_DataStorageSaveName,
                                                          Saving::SaveSettings::CURRENCY_MANAGER_PASSWORD, true, "dat");
    // CompleteLoad uses this pointer after the load without fetching it again, so loading has to
    // fill this object, not replace it.
    _saveObject = _currencyDS->Data();
    _currencyDS->SetKnownCurrencyIDs(KnownCurrencyIDs());
    if (!m_UseAsyncLoad)
    {
        _currencyDS->Load(true);
        CompleteLoad();
        return;
    }
    // The callbacks hold a weak reference, so a pending load does not keep the manager alive.
    // After the lock, IsAlive also turns away a manager that was destroyed but is still
    // referenced.
    Engine::Weak<Engine::Object> weak = weak_from_this();
    _currencyDS->LoadAsync([weak](const Engine::Ptr<Saving::ISavableObject>&) {
        // Migration, wallets and registration belong to the main thread.
        Core::GlobalManager::AGame::CallOnMainThread([weak] {
            if (auto self = std::dynamic_pointer_cast<BaseCurrencyManager>(weak.lock()); Engine::IsAlive(self))
                self->CompleteLoad();
        });
    });
}

// With the definition "gold" and a preset from "coins" to "gold", the result is ["gold", "coins"].
// A preset whose target is not in the list adds nothing.
std::vector<std::string> BaseCurrencyManager::KnownCurrencyIDs() const
{
    std::vector<std::string> ids;
    for (const DefinitionPtr& definition : m_CurrencyDefinitions)
        if (definition && !definition->UniqueID().empty())
            ids.push_back(definition->UniqueID());
    // A record of a retired identifier becomes one of its currency at the migration.
    if (const Engine::Ptr<CurrencyDefinitionsTranslator> translator = CurrencyDefinitionsTranslator::Instance())
        for (const auto& preset : translator->MigrationPresets())
            if (preset && preset->Definition() &&
                std::find(ids.begin(), ids.end(), preset->Definition()->UniqueID()) != ids.end())
                ids.push_back(preset->OriginalID());
    return ids;
}

// The order matters: migration needs the repaired data, and the wallet is built over records that
// already carry their current ids. The wallet gets the save object as a weak reference, so it does
// not keep it alive.
void BaseCurrencyManager::CompleteLoad()
{
    _saveObject->Sanitize();
    TryMigrateCurrencies();
    _globalWallet =
        Engine::MakeObject<Wallet>(m_GlobalWalletID, _saveObject->GlobalWalletData(),
                                   Engine::Weak<Saving::Dirty::ISaveObjectDirty>(_saveObject), m_CurrencyDefinitions);
    if (m_SetNegativeValuesToZero)
        _globalWallet->SetResetNegativeValuesToZero(true);
    // The global wallet exists by now, so code run from here can use it. Custom wallet calls still
    // throw until the next line has run.
    OnLoaded();
    _initialized = true;
}

// Takes the presets in order and renames or merges the record of each old id. With "coins" 30 and
// "gold" 20, a preset from "coins" to "gold" leaves one "gold" record of 50; without a "gold"
// record, "coins" is just renamed. Presets a to b and then b to c carry a record through both in
// one pass.
void BaseCurrencyManager::TryMigrateCurrencies()
{
    const Engine::Ptr<CurrencyDefinitionsTranslator> translator = CurrencyDefinitionsTranslator::Instance();
    if (!translator)
        return;
    const auto presets = translator->MigrationPresets();
    IWalletData::PocketList* records =
        _saveObject->GlobalWalletData() ? _saveObject->GlobalWalletData()->CurrencyPocketSOs() : nullptr;
    if (presets.empty() || records == nullptr)
        return;
    // Held over the whole loop, because the iterators found in it must stay valid until the record
    // is renamed or erased.
    std::lock_guard lock(_saveObject->SyncRoot());
    const auto findRecord = [records](const std::string& id) {
        return std::find_if(records->begin(), records->end(),
                            [&id](const auto& record) { return record && record->CurrencyID() == id; });
    };
    for (const auto& preset : presets)
    {
        if (!preset || !preset->Definition())
            continue;
        auto old = findRecord(preset->OriginalID());
        if (old == records->end())
            continue;
        const std::string& newID = preset->Definition()->UniqueID();
        if (auto current = findRecord(newID); current != records->end())
        {
            // Records of different kinds cannot be summed: both stay, and this preset does not
            // mark the file as changed.
            if (!TryMerge(**current, **old))
                continue;
            // Erasing can invalidate both iterators, so neither is used afterwards; the next
            // preset searches again.
            records->erase(old);
        }
        else
            (*old)->SetCurrencyID(newID);
        _saveObject->SetDirty(DirtyFlag::OnEndOfFrame);
    }
}

// Tests the wallet itself, not _initialized, so it already works while OnLoaded runs. It throws
// again after OnDestroy has released the wallet.
Wallet& BaseCurrencyManager::Global()
{
    if (!_globalWallet)
        throw Engine::InvalidOperationException(LOG_HEADER + "The global wallet does not exist before loading");
    return *_globalWallet;
}

// Answers null before loading where the display signal below throws, so callers have to test the
// result.
Wallet::ChangeSignal* BaseCurrencyManager::SignalOnCurrencyChange()
{
    return _globalWallet ? &_globalWallet->SignalOnCurrencyChange() : nullptr;
}

Wallet::ChangeSignal& BaseCurrencyManager::SignalOnCurrencyDisplayValueChange()
{
    return Global().SignalOnCurrencyDisplayValueChange();
}

// Asks about each entry on its own, without adding up entries of one currency, and stops at the
// first refusal. An empty list passes, though the global wallet must still exist.
bool BaseCurrencyManager::HasEnoughCurrency(const AmountList& amounts)
{
    Wallet& wallet = Global();
    return std::all_of(amounts.begin(), amounts.end(),
                       [&wallet](const auto& amount) { return wallet.HasEnoughCurrency(amount.get()); });
}

bool BaseCurrencyManager::HasEnoughCurrencyTotal(const AmountList& amounts)
{
    // A negative entry would lower its currency's total: it is refused before the sum.
    Wallet& wallet = Global();
    // Against a balance of 100, [120, -50] would sum to 70 and pass. Each negative entry is
    // therefore put to the wallet by itself first.
    for (const auto& amount : amounts)
        if (amount && amount->GetValue<double>() < 0.0 && !wallet.HasEnoughCurrency(amount.get()))
            return false;
    return HasEnoughCurrency(*CurrencyExtensionMethods::SumUpCurrencyAmounts(amounts));
}

// Nothing is spent when the check fails, so a false answer leaves the balance as it was.
bool BaseCurrencyManager::TrySpendCurrency(const ICurrencyAmount<>& amount, DirtyFlag flag)
{
    if (!Global().HasEnoughCurrency(&amount))
        return false;
    Global().SpendCurrency(amount, flag);
    return true;
}

bool BaseCurrencyManager::TrySpendCurrency(const AmountList& amounts, DirtyFlag flag)
{
    // Each entry on its own would let [60, 60] pass against 100: the totals per currency are checked.
    if (!HasEnoughCurrencyTotal(amounts))
        return false;
    // Spending starts only after the whole list has passed, so a refused list takes nothing. Null
    // entries are skipped.
    for (const auto& amount : amounts)
        if (amount)
            Global().SpendCurrency(*amount, flag);
    return true;
}

void BaseCurrencyManager::RequireInitialized() const
{
    if (!_initialized)
        throw Engine::InvalidOperationException(NOT_INITIALIZED);
}

// The result points into the list itself, so it must not be kept across adding or deleting an
// entry. It is null when the list is absent or has no such id.
CurrencySO::CustomWallet* BaseCurrencyManager::FindCustomWallet(const std::string& walletID)
{
    auto& list = _saveObject->CustomWallets();
    if (!list)
        return nullptr;
    auto found = std::find_if(list->begin(), list->end(), [&walletID](const CurrencySO::CustomWallet& entry) {
        return entry.WalletID == walletID;
    });
    return found == list->end() ? nullptr : &*found;
}

// Builds the wallet object on first use and keeps it in the entry, so later calls for that entry
// return the same one. An entry without data gets an empty record first, since the wallet is built
// over it.
Engine::Ptr<Wallet> BaseCurrencyManager::LiveWallet(CurrencySO::CustomWallet& entry)
{
    if (!entry.Wallet)
    {
        if (!entry.WalletData)
            entry.WalletData = Engine::MakeObject<BaseWalletData>();
        entry.Wallet = Engine::MakeObject<Wallet>(entry.WalletID, entry.WalletData,
                                                  Engine::Weak<Saving::Dirty::ISaveObjectDirty>(_saveObject), true);
    }
    return entry.Wallet;
}

bool BaseCurrencyManager::ContainsCustomWallet(const std::string& walletID)
{
    RequireInitialized();
    return FindCustomWallet(walletID) != nullptr;
}

Engine::Ptr<Wallet> BaseCurrencyManager::GetOrCreateCustomWallet(const std::string& walletID)
{
    RequireInitialized();
    if (CurrencySO::CustomWallet* entry = FindCustomWallet(walletID))
        return LiveWallet(*entry);
    // An existing entry was returned above; the lock covers creating the list if absent and
    // appending to it.
    std::lock_guard lock(_saveObject->SyncRoot());
    auto& list = _saveObject->CustomWallets();
    if (!list)
        list.emplace();
    CurrencySO::CustomWallet& entry = list->emplace_back(walletID);
    entry.WalletData = Engine::MakeObject<BaseWalletData>();
    return LiveWallet(entry);
}

// Never adds an entry, but may build the wallet object of a stored one. On failure the caller's
// pointer is overwritten with null.
bool BaseCurrencyManager::TryGetCustomWallet(const std::string& walletID, Engine::Ptr<Wallet>& wallet)
{
    RequireInitialized();
    CurrencySO::CustomWallet* entry = FindCustomWallet(walletID);
    wallet = entry ? LiveWallet(*entry) : nullptr;
    return wallet != nullptr;
}

bool BaseCurrencyManager::DeleteWalletEntry(const std::string& walletID, bool disposeWallet)
{
    RequireInitialized();
    CurrencySO::CustomWallet* entry = FindCustomWallet(walletID);
    if (entry == nullptr)
        return false;
    // Disposal comes before the erase, while entry still points to a live element. A wallet that
    // was never built needs none.
    if (disposeWallet && entry->Wallet)
        entry->Wallet->Dispose();
    std::lock_guard lock(_saveObject->SyncRoot());
    auto& list = *_saveObject->CustomWallets();
    // The pointer difference is the entry's index: an entry at data() + 2 is erased at begin() +
    // 2.
    list.erase(list.begin() + (entry - list.data()));
    return true;
}

void BaseCurrencyManager::OnDestroy()
{
    if (_currencyDS && _currencyDS->Data())
    {
        // Only a finished load with unsaved changes is written; a storage still loading is
        // disposed of without a save.
        if (_currencyDS->IsLoaded() && _currencyDS->IsDirty())
        {
            // A failed write is logged and goes no further, so the disposal and the base teardown
            // below still run.
            try
            {
                _currencyDS->Save();
            }
            catch (const std::exception& error)
            {
                ENGINE_LOG_ERROR(LOG_HEADER + "Could not write the currency file: " + error.what());
            }
        }
        _currencyDS->Dispose();
    }
    if (_globalWallet)
        _globalWallet->Dispose();
    _globalWallet.reset();
    _initialized = false;
    ALoadableServiceManager<ICurrencyManager>::OnDestroy();
}

void BaseCurrencyManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // These fields have to be read before Initialize, which takes the file name, the known
    // currencies and the load mode from them.
    context.Read(fields, "_DataStorageSaveName", m_DataStorageSaveName);
    context.Read(fields, "_GlobalWalletID", m_GlobalWalletID);
    // A gap in the list is a designer's slip: reported, and no pocket is made for it.
    context.ReadReferenceList(fields, "_CurrencyDefinitions", m_CurrencyDefinitions,
                              Engine::AssetLoadContext::EmptyEntries::Drop);
    context.Read(fields, "_UseAsyncLoad", m_UseAsyncLoad);
    context.Read(fields, "_SetNegativeValuesToZero", m_SetNegativeValuesToZero);
}

} // namespace Vesk::CurrencySystem
