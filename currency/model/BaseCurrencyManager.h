#pragma once

#include <string>
#include <vector>

#include "core/loader/ALoadableServiceManager.h"
#include "currency/model/CurrencyDataStorage.h"
#include "currency/model/ICurrencyManager.h"

namespace Vesk::CurrencySystem
{

/// The currency manager: a loadable service registered as ICurrencyManager once its file ("_CRC.dat" by default,
/// encrypted with the currency password setting, marked for cloud synchronisation) is loaded, synchronously or on
/// the storage's thread. After the load, on the main thread: the file is made safe to use, retired currency
/// identifiers are migrated, the global wallet is built, negative balances are reset when asked, the service
/// registers and Initialized becomes true.
class BaseCurrencyManager : public Loader::ALoadableServiceManager<ICurrencyManager>,
                            public ICurrencyManager,
                            public Engine::IAssetFieldReader
{
public:
    using ICurrencyManager::HasEnoughCurrency;
    using ICurrencyManager::TrySpendCurrency;

    /// The save identifier, also the file name ("_DataStorageSaveName", default "_CRC").
    std::string m_DataStorageSaveName = "_CRC";
    /// The global wallet's id ("_GlobalWalletID", default "Global").
    std::string m_GlobalWalletID = "Global";
    /// The currencies of the global wallet ("_CurrencyDefinitions").
    std::vector<DefinitionPtr> m_CurrencyDefinitions;
    /// Load the file on the storage's thread ("_UseAsyncLoad").
    bool m_UseAsyncLoad = false;
    /// Reset negative balances of the global wallet at load and for pockets loaded later ("_SetNegativeValuesToZero").
    bool m_SetNegativeValuesToZero = false;

    /// True once the global wallet exists and the service is registered.
    bool Initialized() const { return _initialized; }
    /// The global wallet (none until loaded).
    const Engine::Ptr<Wallet>& GlobalWallet() const { return _globalWallet; }
    /// The storage (none until Initialize).
    const Engine::Ptr<CurrencyDataStorage>& CurrencyDS() const { return _currencyDS; }

    Wallet::ChangeSignal* SignalOnCurrencyChange() override;
    Wallet::ChangeSignal& SignalOnCurrencyDisplayValueChange() override;
    const std::vector<DefinitionPtr>& CurrencyDefinitions() const override { return m_CurrencyDefinitions; }
    Engine::Ptr<CurrencyDataStorage> GetCurrencyDataStorage() const override { return _currencyDS; }

    bool HasEnoughCurrency(const AmountList& amounts) override;
    bool HasEnoughCurrencyTotal(const AmountList& amounts) override;
    bool TrySpendCurrency(const ICurrencyAmount<>& amount, DirtyFlag flag) override;
    bool TrySpendCurrency(const AmountList& amounts, DirtyFlag flag) override;

    bool ContainsCustomWallet(const std::string& walletID) override;
    Engine::Ptr<Wallet> GetOrCreateCustomWallet(const std::string& walletID) override;
    bool TryGetCustomWallet(const std::string& walletID, Engine::Ptr<Wallet>& wallet) override;
    bool DeleteWalletEntry(const std::string& walletID, bool disposeWallet) override;

    /// Reads the editor fields.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    bool OnLoadedCalledManually() const override { return true; }
    /// Initialize, at once; the service registers when the file is ready.
    Engine::Task<> LoadRoutine(Loader::LoadProgressCallback progress) override;
    /// Creates the storage and loads it (steps after the load on the main thread). A subclass calls the base first.
    virtual void Initialize();
    /// Writes what is pending and lets go of the wallets and the storage, then the base's teardown.
    void OnDestroy() override;

    Wallet& Global() override;

private:
    // The currencies whose records make the file's balances usable, and the identifiers migrated to them.
    std::vector<std::string> KnownCurrencyIDs() const;
    void CompleteLoad();
    void TryMigrateCurrencies();
    CurrencySO::CustomWallet* FindCustomWallet(const std::string& walletID);
    Engine::Ptr<Wallet> LiveWallet(CurrencySO::CustomWallet& entry);
    void RequireInitialized() const;

    bool _initialized = false;
    Engine::Ptr<Wallet> _globalWallet;
    Engine::Ptr<CurrencyDataStorage> _currencyDS;
    Engine::Ptr<CurrencySO> _saveObject;
};

} // namespace Vesk::CurrencySystem
