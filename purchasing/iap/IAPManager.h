/*
 * Gives the game and the store one shared object to talk to: game code asks for products and
 * purchases through IPurchasingManager, and the store answers through the IStoreListener
 * callbacks. The two sides meet in the private state, chiefly the controller pointer, the
 * initialisation flags and the ID of the current purchase. A start or a purchase is therefore a
 * request whose outcome comes back later, through a callback and then a signal. Awarded
 * transactions and the per-product purchase history are kept as two separate records.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/loader/ALoadableServiceManager.h"
#include "data/saving/dirty/JsonDataStorageDirty.h"
#include "backend/api/IGameServicesManager.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/purchasing/ProductCatalog.h"
#include "platform/purchasing/StoreListener.h"
#include "purchasing/iap/APurchaseListener.h"
#include "purchasing/iap/AwardedTransactionsSaveData.h"
#include "purchasing/iap/CustomPurchasingModule.h"
#include "purchasing/iap/IIAPLogger.h"
#include "purchasing/iap/IPurchasingHistoryTracker.h"
#include "purchasing/iap/IPurchasingManager.h"
#include "purchasing/iap/PurchasingHistorySaveData.h"

namespace Vesk::Localization
{
// Named here only inside Engine::Ptr, so a declaration is enough; code that uses the object itself
// has to include its header.
class LocalizedString;
}
namespace Vesk::View
{
class WindowDefinition;
}

namespace Vesk::Purchasing
{

/// The in-app purchase service: starts the store with the product catalogue once the backend has answered, starts
/// purchases (one at a time unless the lock is off) and hands each delivered product to its listeners in list order,
/// which award it (the store is told it is complete) or leave it pending (the store delivers it again). Every log
/// line goes to its registered loggers.
///
/// An awarded purchase's transaction ID is saved (a file of its own, at once) after the game's pending saves are
/// written and before the store is told: a delivery of it again completes without being awarded twice.
class IAPManager : public Vesk::Loader::ALoadableServiceManager<IPurchasingManager>,
                   public IPurchasingManager,
                   public IPurchasingHistoryTracker,
                   public Engine::Purchasing::IStoreListener,
                   public Engine::IAssetFieldReader
{
public:
    /// The save ID of the awarded transactions.
    static constexpr const char* AWARDED_TRANSACTIONS_SAVE_ID = "iap_awarded_transactions";

    IAPManager();

    // IPurchasingManager
    bool Initialized() const override { return _initialized; }
    // Hands out the manager's own signal, so subscribers attach to this object and the reference
    // is good only while the manager lives.
    Engine::Signal<>& OnStateChange() override { return _onStateChange; }
    // Returns the live member, not a snapshot: the value can change under a caller that keeps the
    // reference, so copy it to compare before and after. An empty optional means no ID is held,
    // which differs from an empty string.
    const std::optional<std::string>& CurrentPurchaseID() const override { return _currentPurchaseID; }
    bool PurchaseInProgress() const override;
    void InitializePurchasing() override;
    Engine::Ptr<Engine::Purchasing::Product> GetProduct(const std::string& productID) override;
    // The optional tells "no list to give" apart from a list with no entries, so callers must test
    // it before looping.
    std::optional<std::vector<std::string>> GetProductIDs() override;
    // The return value can speak only for the request; the outcome arrives later through the store
    // callbacks and the purchase result event.
    bool InitiatePurchase(const std::string& productID) override;
    bool RestoringTransactions() const override { return _restoringTransactions; }
    void RestoreTransactions() override;
    void RegisterLogger(std::shared_ptr<IIAPLogger> logger) override;
    bool IsProductDeferred(const std::string& productID) override;
    std::string PendingPurchase() const override;
    std::string UnavailableTitle() const override;
    std::string UnavailableDescription() const override;
    std::string UnavailablePrice() const override;
    std::string MissingProductTitle() const override;
    std::string MissingProductDescription() const override;
    std::string MissingProductPrice() const override;
    OnInitiatingPurchaseDelegate& OnInitiatingPurchaseEvent() override { return _onInitiatingPurchase; }
    OnPurchaseResultDelegate& OnPurchaseResultEvent() override { return _onPurchaseResult; }
    OnPurchaseClaimedDelegate& OnPurchaseClaimedEvent() override { return _onPurchaseClaimed; }

    /// Every store product; none when not initialised or without a controller.
    std::optional<std::vector<Engine::Ptr<Engine::Purchasing::Product>>> GetAllProducts();
    bool HasProductInCatalog(const std::string& productID);

    // IStoreListener
    void OnInitialized(Engine::Purchasing::IStoreController& controller,
                       Engine::Purchasing::IExtensionProvider& extensions) override;
    // Both overloads are overridden; declaring just one would hide the other from calls made
    // through IAPManager.
    void OnInitializeFailed(Engine::Purchasing::InitializationFailureReason reason) override;
    void OnInitializeFailed(Engine::Purchasing::InitializationFailureReason reason,
                            const std::string& message) override;
    // Also runs for purchases this session did not start, since a product left pending is
    // delivered again. Code here must not count on _currentPurchaseID naming the delivered
    // product.
    Engine::Purchasing::PurchaseProcessingResult
    ProcessPurchase(const Engine::Ptr<Engine::Purchasing::Product>& product) override;
    void OnPurchaseFailed(const Engine::Ptr<Engine::Purchasing::Product>& product,
                          Engine::Purchasing::PurchaseFailureReason reason) override;
    void OnPurchaseFailed(const Engine::Ptr<Engine::Purchasing::Product>& product,
                          const Engine::Purchasing::PurchaseFailureDescription& description) override;

    // IPurchasingHistoryTracker (from the store's start on): claims are counted when a purchase is awarded.
    bool HasProductBeenClaimed(const std::string& productID) override;
    bool HasAnyProductBeenClaimed() override;
    // Works by product ID, whereas the awarded record works by transaction ID: two purchases of
    // one product are two transactions but concern a single history key.
    void RegisterProductPurchased(const std::string& productID) override;
    Engine::Signal<std::string>& ProductPurchased() override { return _productPurchased; }
    /// The history's current value; none without a variable or value.
    Engine::Ptr<PurchasingHistorySaveData> SaveData() const;
    // Replaces the pointer and nothing else: no signal is raised and no value is carried over from
    // the previous variable.
    void SetPurchasingHistorySaveVariable(Engine::Ptr<PurchasingHistorySaveVariable> variable)
    {
        m_PurchasingHistorySaveVariable = std::move(variable);
    }

    /// Reads the switches, the account window and its text, the display texts' terms and the history variable; the
    /// listeners are scene objects bound by the code that builds the manager.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    // Designer fields.
    std::vector<Engine::Weak<APurchaseListener>>& PurchaseListeners() { return m_PurchaseListeners; }
    bool InitializeOnAwake() const { return m_InitializeOnAwake; }
    // Stores the flag without starting anything, so it matters only to code that reads it
    // afterwards.
    void SetInitializeOnAwake(bool value) { m_InitializeOnAwake = value; }
    bool CheckListenerBeforePurchase() const { return m_CheckListenerBeforePurchase; }
    void SetCheckListenerBeforePurchase(bool value) { m_CheckListenerBeforePurchase = value; }
    bool EnableSinglePurchaseLock() const { return m_EnableSinglePurchaseLock; }
    void SetEnableSinglePurchaseLock(bool value) { m_EnableSinglePurchaseLock = value; }
    bool WaitForGameServices() const { return m_WaitForGameServices; }
    void SetWaitForGameServices(bool value) { m_WaitForGameServices = value; }
    const Engine::Ptr<Vesk::View::WindowDefinition>& MissingAccountInfoWindow() const
    {
        return m_MissingAccountInfoWindow;
    }
    void SetMissingAccountInfoWindow(Engine::Ptr<Vesk::View::WindowDefinition> window)
    {
        m_MissingAccountInfoWindow = std::move(window);
    }
    // There is no setter: the text is the member's default unless ReadFields supplies another.
    const std::string& MissingAccountText() const { return m_MissingAccountText; }
    bool FetchPurchasesAtInitialize() const { return m_FetchPurchasesAtInitialize; }
    void SetFetchPurchasesAtInitialize(bool value) { m_FetchPurchasesAtInitialize = value; }
    // The pointer is const but the module is not, so callers can configure the module yet cannot
    // swap it for another.
    const std::shared_ptr<CustomPurchasingModule>& GetCustomPurchasingModule() const
    {
        return m_CustomPurchasingModule;
    }
    /// The display texts' references, by designer name ("_PendingPurchaseTitleTerm", ...).
    void SetPendingPurchaseTitleTerm(Engine::Ptr<Vesk::Localization::LocalizedString> term)
    {
        m_PendingPurchaseTitleTerm = std::move(term);
    }

protected:
    void OnDestroy() override;
    Engine::Task<> LoadRoutine(Vesk::Loader::LoadProgressCallback progress) override;
    void PopulateDependencies(DependencySet& dependencies) override;

private:
    using AwardedStorage = Saving::Dirty::JsonDataStorageDirty<AwardedTransactionsSaveData>;

    void Log(Engine::LogType logType, const std::string& message,
             Vesk::Core::LogOption option = Vesk::Core::LogOption::None);
    void OnGameServicesInitialized(Vesk::GameServices::IGameServicesManager::State state);
    void InitializePurchasingInternal();
    void OnPurchaseFailedInternal(const Engine::Ptr<Engine::Purchasing::Product>& product,
                                  Engine::Purchasing::PurchaseFailureReason reason, const std::string& message);
    void OnGooglePlayPurchaseDeferred(const Engine::Ptr<Engine::Purchasing::Product>& product);
    void OnApplePurchaseDeferred(const Engine::Ptr<Engine::Purchasing::Product>& product);
    // The lock belongs to one product, the one named by _currentPurchaseID, so the caller has to
    // say which product it is finished with.
    void ReleaseLockFor(const std::string& productID);
    void OnTransactionsRestored(bool success, const std::string& error);
    // Returns a new vector, so a caller loops over its own copy and a listener that alters
    // m_PurchaseListeners during a callback does not invalidate the loop.
    std::vector<Engine::Ptr<APurchaseListener>> LiveListeners() const;
    bool IsAwarded(const std::string& transactionID);
    // Has to come after the game's save and before the store is told. Say T1 is awarded and
    // recorded, then the game stops before the store hears of it: on the next delivery IsAwarded
    // finds T1, and the purchase completes with no second award.
    void RecordAwarded(const std::string& transactionID);
    void SetUpHistoryTracker();
    void TakeDownHistoryTracker();
    // Takes the pointer by value, unlike the store callbacks, so the handler holds its own
    // reference for the whole call.
    void OnPurchaseClaimedForHistory(Engine::Ptr<Engine::Purchasing::Product> product);
    std::string TextOf(const Engine::Ptr<Vesk::Localization::LocalizedString>& term, const char* fallback) const;

    // Weak because the listeners are scene objects that this manager does not own and that may go
    // away first. Order matters: products are offered from the front of the list.
    std::vector<Engine::Weak<APurchaseListener>> m_PurchaseListeners;
    // The switches all start as true, so a manager whose fields are never read still waits for the
    // backend and allows one purchase at a time.
    bool m_InitializeOnAwake = true;
    bool m_CheckListenerBeforePurchase = true;
    bool m_EnableSinglePurchaseLock = true;
    bool m_WaitForGameServices = true;
    Engine::Ptr<Vesk::View::WindowDefinition> m_MissingAccountInfoWindow;
    // The two literals join into one string; the space ending the first keeps "a" and "Google"
    // apart.
    std::string m_MissingAccountText = "Unable to connect to the Google Play Billing service. User may not have a "
                                       "Google account on their device.";
    bool m_FetchPurchasesAtInitialize = true;
    // Created with the manager, so the module exists before ReadFields or any store call; a holder
    // of the shared pointer can keep it alive after the manager is gone.
    std::shared_ptr<CustomPurchasingModule> m_CustomPurchasingModule = std::make_shared<CustomPurchasingModule>();
    std::optional<std::string> _currentPurchaseID;
    bool _restoringTransactions = false;
    Engine::Signal<> _onStateChange;
    OnInitiatingPurchaseDelegate _onInitiatingPurchase;
    OnPurchaseResultDelegate _onPurchaseResult;
    OnPurchaseClaimedDelegate _onPurchaseClaimed;
    // Of the seven text terms this is the one with a setter; the other six have no public way in
    // but ReadFields.
    Engine::Ptr<Vesk::Localization::LocalizedString> m_PendingPurchaseTitleTerm;
    Engine::Ptr<Vesk::Localization::LocalizedString> m_UnavailableTitleTerm;
    Engine::Ptr<Vesk::Localization::LocalizedString> m_UnavailableDescriptionTerm;
    Engine::Ptr<Vesk::Localization::LocalizedString> m_UnavailablePriceTerm;
    Engine::Ptr<Vesk::Localization::LocalizedString> m_MissingProductTitleTerm;
    Engine::Ptr<Vesk::Localization::LocalizedString> m_MissingProductDescriptionTerm;
    Engine::Ptr<Vesk::Localization::LocalizedString> m_MissingProductPriceTerm;
    // Borrowed from the store, which passes both objects by reference to OnInitialized: null until
    // then, and never to be deleted here.
    Engine::Purchasing::IStoreController* _storeController = nullptr;
    Engine::Purchasing::IExtensionProvider* _extensionProvider = nullptr;
    std::optional<Engine::Purchasing::ProductCatalog> _catalog;
    // Kept apart from _initialized because the store answers later: in between, the start has been
    // made but products cannot yet be served.
    bool _initStarted = false;
    bool _initialized = false;
    // Shared ownership keeps a registered logger alive for as long as it stays in this list.
    std::vector<std::shared_ptr<IIAPLogger>> _iapLoggers;
    Engine::Ptr<AwardedStorage> _awarded;
    Engine::Ptr<PurchasingHistorySaveVariable> m_PurchasingHistorySaveVariable;
    Engine::Signal<std::string> _productPurchased;
};

} // namespace Vesk::Purchasing
