/*
 * Runs in-app purchases between the store, the game's purchase listeners and the saved history.
 * Initialisation builds the catalogue, hands its products to the store and waits for
 * OnInitialized, before which purchases and product queries are refused. InitiatePurchase records
 * the current product ID and asks the store; the answer comes back through ProcessPurchase or a
 * failure or deferral callback, which releases that ID. A purchase is completed only when a
 * listener awards it or its transaction is already recorded as awarded. The manager also registers
 * itself as the history tracker and counts awarded purchases.
 */
#include "purchasing/iap/IAPManager.h"

#include <fmt/format.h>

#include "core/globalmanager/AGame.h"
#include "data/saving/dirty/SavingManager.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/purchasing/ConfigurationBuilder.h"
#include "platform/purchasing/PurchasingClient.h"
#include "platform/runtime/Application.h"
#include "platform/tasks/Task.h"
#include "presentation/localization/LocalizedString.h"
#include "presentation/localization/LocalizedStringExtensions.h"
#include "presentation/localization/LocalizedStringJson.h"
#include "purchasing/iap/AIAPLogger.h"
#include "purchasing/iap/CustomProductCatalog.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"

namespace Vesk::Purchasing
{

namespace
{

using Engine::LogType;
using Engine::Purchasing::InitializationFailureReason;
using Engine::Purchasing::Product;
using Engine::Purchasing::PurchaseFailureReason;
using Engine::Purchasing::PurchaseProcessingResult;
using Vesk::Core::LogOption;
using Vesk::Core::GlobalManager::AGame;

const char* IAPBoolText(bool value) { return value ? "True" : "False"; }

} // namespace

// Gives Log a receiver from the start, since loggers registered later are added to this one.
IAPManager::IAPManager() { _iapLoggers.push_back(std::make_shared<Logs::DefaultIAPLogger>()); }

// Reports false whenever the single-purchase lock is turned off, even though InitiatePurchase
// still records the current ID then.
bool IAPManager::PurchaseInProgress() const
{
    return m_EnableSinglePurchaseLock && _currentPurchaseID && !_currentPurchaseID->empty();
}

void IAPManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_InitializeOnAwake", m_InitializeOnAwake);
    context.Read(fields, "_CheckListenerBeforePurchase", m_CheckListenerBeforePurchase);
    context.Read(fields, "_EnableSinglePurchaseLock", m_EnableSinglePurchaseLock);
    context.Read(fields, "_WaitForGameServices", m_WaitForGameServices);
    context.ReadReference(fields, "_MissingAccountInfoWindow", m_MissingAccountInfoWindow);
    context.Read(fields, "_MissingAccountText", m_MissingAccountText);
    context.Read(fields, "_FetchPurchasesAtInitialize", m_FetchPurchasesAtInitialize);
    using Vesk::Localization::LocalizedStringJson::Read;
    Read(fields, "_PendingPurchaseTitleTerm", context, m_PendingPurchaseTitleTerm);
    Read(fields, "_UnavailableTitleTerm", context, m_UnavailableTitleTerm);
    Read(fields, "_UnavailableDescriptionTerm", context, m_UnavailableDescriptionTerm);
    Read(fields, "_UnavailablePriceTerm", context, m_UnavailablePriceTerm);
    Read(fields, "_MissingProductTitleTerm", context, m_MissingProductTitleTerm);
    Read(fields, "_MissingProductDescriptionTerm", context, m_MissingProductDescriptionTerm);
    Read(fields, "_MissingProductPriceTerm", context, m_MissingProductPriceTerm);
    context.ReadReference(fields, "_PurchasingHistorySaveVariable", m_PurchasingHistorySaveVariable);
}

// Completes at once without waiting for the store, so loading can finish before purchasing is
// usable; _onStateChange tells when OnInitialized has come.
Engine::Task<> IAPManager::LoadRoutine(Vesk::Loader::LoadProgressCallback progress)
{
    static_cast<void>(progress);
    if (m_InitializeOnAwake)
        InitializePurchasing();
    else
        Log(LogType::Warning,
            "Initialization in Awake method is turned off. Don't forget to initialize it when ready to process "
            "purchases (restoration of transactions might occur immediately after initialization on GooglePlay or "
            "other platforms)",
            LogOption::NoStacktrace);
    return Engine::Tasks::CompletedTask();
}

void IAPManager::PopulateDependencies(DependencySet& dependencies)
{
    ALoadableServiceManager::PopulateDependencies(dependencies);
    // Declared whatever the _WaitForGameServices setting says; InitializePurchasing looks this
    // service up when the setting is on.
    dependencies.insert(typeid(Vesk::GameServices::IGameServicesManager));
}

void IAPManager::OnDestroy()
{
    // Stops counting and withdraws the tracker service first, before the storage and the store
    // pointers are given up.
    TakeDownHistoryTracker();
    if (_awarded)
    {
        _awarded->Dispose();
        _awarded.reset();
    }
    // These point at objects the store passed by reference; the manager does not own them and only
    // forgets them here.
    _storeController = nullptr;
    _extensionProvider = nullptr;
    ALoadableServiceManager::OnDestroy();
}

void IAPManager::Log(LogType logType, const std::string& message, LogOption option)
{
    // Iterates over a copy, so a logger that registers another one during the call cannot
    // invalidate the loop.
    const std::vector<std::shared_ptr<IIAPLogger>> loggers = _iapLoggers;
    for (const std::shared_ptr<IIAPLogger>& logger : loggers)
        logger->LogFormat(logType, message, this, option);
}

void IAPManager::RegisterLogger(std::shared_ptr<IIAPLogger> logger)
{
    if (logger)
        _iapLoggers.push_back(std::move(logger));
}

// Starts the store at most once: one flag covers the time of waiting and the other the time after
// success. With _WaitForGameServices the real start is put off until the game services have
// reported their result.
void IAPManager::InitializePurchasing()
{
    if (_initialized)
    {
        Log(LogType::Warning, "InitializePurchasing() - already initialized!");
        return;
    }
    if (_initStarted)
    {
        Log(LogType::Warning, "InitializePurchasing() - already initializing!");
        return;
    }
    // Set before any waiting, so a second call made while the game services are still starting is
    // refused.
    _initStarted = true;
    if (!m_WaitForGameServices)
    {
        InitializePurchasingInternal();
        return;
    }
    // The setting makes this service mandatory: without it the call throws instead of starting the
    // store.
    const auto gameServices = AGame::Service<Vesk::GameServices::IGameServicesManager>();
    if (!gameServices)
        throw Engine::InvalidOperationException(
            "[IAPManager] InitializePurchasing() - WaitForGameServices is true, but "
            "GameServicesInitializer service not found!");
    // Bound weakly, because the result may arrive after the manager is gone.
    gameServices->InitializeResultPromise().Then(
        Engine::Delegate<void(Vesk::GameServices::IGameServicesManager::State)>::BindWeak(
            SharedAs<IAPManager>(), &IAPManager::OnGameServicesInitialized));
}

void IAPManager::OnGameServicesInitialized(Vesk::GameServices::IGameServicesManager::State state)
{
    // Failed game services only cause a warning; the store is started all the same.
    if (state != Vesk::GameServices::IGameServicesManager::State::Initialized)
        Log(LogType::Warning, "GameServices were not initialized successfully!", LogOption::NoStacktrace);
    InitializePurchasingInternal();
}

// Builds the catalogue, sets up the store modules and their callbacks, adds the products, and only
// then starts the store client. OnInitialized or OnInitializeFailed carries on from there.
void IAPManager::InitializePurchasingInternal()
{
    using namespace Engine::Purchasing;
    // The custom products are merged in before the loop below reads the catalogue. The merged
    // catalogue is kept, because HasProductInCatalog searches it later.
    _catalog = ProductCatalog::LoadDefaultCatalog();
    if (CustomProductCatalog::HasInstance())
        CustomProductCatalog::PopulateCatalog(*_catalog);

    const std::shared_ptr<StandardPurchasingModule> module = StandardPurchasingModule::Instance();
    module->SetUseFakeStoreUIMode(FakeStoreUIMode::StandardUser);
    ConfigurationBuilder builder = ConfigurationBuilder::Instance(m_CustomPurchasingModule, {module});

    // The store callbacks capture a weak pointer, so they neither keep the manager alive nor touch
    // it once it is gone.
    const Engine::Weak<IAPManager> weak = SharedAs<IAPManager>();
    builder.GooglePlay().SetServiceDisconnectAtInitializeListener([weak] {
        const auto self = weak.lock();
        // Without an authored window that is still alive, the disconnect is passed over silently.
        if (!self || !Engine::IsAlive(self->m_MissingAccountInfoWindow))
            return;
        if (auto windows = AGame::Service<Vesk::View::WindowManager>())
            windows->OpenWindowOnRoot(self->m_MissingAccountInfoWindow, Engine::Any(self->m_MissingAccountText));
    });
    builder.GooglePlay().SetDeferredPurchaseListener([weak](const Engine::Ptr<Product>& product) {
        if (auto self = weak.lock())
            self->OnGooglePlayPurchaseDeferred(product);
    });
    builder.GooglePlay().SetFetchPurchasesAtInitialize(m_FetchPurchasesAtInitialize);

    for (const ProductCatalogItem& item : _catalog->allProducts())
    {
        // An item without an identifier could not be asked for by ID, so it is left out of the
        // store's product list.
        if (item.id.empty())
            continue;
        builder.AddProduct(item.id, item.type, item.allStoreIDs, item.Payouts);
    }
    // Comes before the store is started, because purchases left open earlier may be delivered
    // during initialisation. Without the listener in place, an award made then would be missing
    // from the history.
    SetUpHistoryTracker();
    PurchasingClient::Initialize(std::weak_ptr<IStoreListener>(SharedAs<IAPManager>()), builder);
}

void IAPManager::OnInitialized(Engine::Purchasing::IStoreController& controller,
                               Engine::Purchasing::IExtensionProvider& extensions)
{
    // The store may still hold a reference to a manager that has been destroyed, so a late answer
    // is ignored.
    if (!IsAlive())
        return;
    // Addresses only, with no ownership; OnDestroy clears them.
    _storeController = &controller;
    _extensionProvider = &extensions;
    // The extension is absent when the store does not offer it, and then no deferral listener is
    // registered.
    if (auto* apple = extensions.GetExtension<Engine::Purchasing::IAppleExtensions>())
    {
        const Engine::Weak<IAPManager> weak = SharedAs<IAPManager>();
        apple->RegisterPurchaseDeferredListener([weak](const Engine::Ptr<Product>& product) {
            if (auto self = weak.lock())
                self->OnApplePurchaseDeferred(product);
        });
    }
    // Set before the state change is dispatched, so handlers that react by calling GetProduct or
    // InitiatePurchase are no longer turned away.
    _initialized = true;
    Log(LogType::Log, "Initialized");
    _onStateChange.Dispatch();
}

// The form without a message; the empty text makes the full form leave out the "[MESSAGE]" part.
void IAPManager::OnInitializeFailed(InitializationFailureReason reason) { OnInitializeFailed(reason, std::string()); }

void IAPManager::OnInitializeFailed(InitializationFailureReason reason, const std::string& message)
{
    if (!IsAlive())
        return;
    std::string text;
    switch (reason)
    {
    case InitializationFailureReason::PurchasingUnavailable:
        text = "Initialization failed: PurchasingUnavailable - Probably disabled on device";
        break;
    case InitializationFailureReason::NoProductsAvailable:
        text = "Initialization failed: No products available for purchase!";
        break;
    case InitializationFailureReason::AppNotKnown:
        text = "Initialization failed: Is your App correctly uploaded on the relevant publisher console?";
        break;
    // An unlisted reason throws before anything is logged, so a new enumerator needs its own case
    // here.
    default:
        throw Engine::ArgumentOutOfRangeException("error");
    }
    if (!message.empty())
        text += " [MESSAGE]: " + message;
    Log(LogType::Error, text);
}

// Turns the weak list into strong pointers, dropping listeners that have expired or are no longer
// alive. Callers loop over this result, which keeps each listener in existence during its callback
// and is unaffected if a callback changes the registered list.
std::vector<Engine::Ptr<APurchaseListener>> IAPManager::LiveListeners() const
{
    std::vector<Engine::Ptr<APurchaseListener>> listeners;
    for (const Engine::Weak<APurchaseListener>& weak : m_PurchaseListeners)
        if (auto listener = weak.lock(); Engine::IsAlive(listener))
            listeners.push_back(std::move(listener));
    return listeners;
}

// Checks in turn that the store is ready, no other purchase holds the lock, no restore is running,
// the controller exists and, if so configured, a listener wants the product. A refusal is logged
// and returns false with nothing changed. True means only that the request went to the store; the
// outcome arrives later through the callbacks.
bool IAPManager::InitiatePurchase(const std::string& productID)
{
    if (!_initialized)
    {
        Log(LogType::Warning, "InitiatePurchase - Purchasing is not initialized!");
        return false;
    }
    // While "a" is being bought, a request for "b" is refused, and so is a second one for "a".
    // With the lock turned off the recorded ID holds nothing back.
    if (m_EnableSinglePurchaseLock && _currentPurchaseID && !_currentPurchaseID->empty())
    {
        Log(LogType::Warning, "InitiatePurchase for '" + productID + "' - Another purchase is in progress! '" +
                                  *_currentPurchaseID + "'");
        return false;
    }
    if (_restoringTransactions)
    {
        Log(LogType::Warning,
            "InitiatePurchase for '" + productID + "' - Restoring transactions - can't purchase item!");
        return false;
    }
    if (_storeController == nullptr)
    {
        Log(LogType::Error, "Purchase failed because Purchasing was not initialized correctly");
        return false;
    }
    // Taken once and used both for the check and for the notice after the store call, so both see
    // the same listeners.
    const std::vector<Engine::Ptr<APurchaseListener>> listeners = LiveListeners();
    if (m_CheckListenerBeforePurchase &&
        std::none_of(listeners.begin(), listeners.end(), [&](const Engine::Ptr<APurchaseListener>& listener) {
            return listener->IsListeningToId(productID);
        }))
    {
        Log(LogType::Error, "Purchase failed because listener for '" + productID + "' was not found");
        return false;
    }
    // Recorded before the store is called, because the store may answer within that call. If it
    // were recorded afterwards, the release would already have happened and the lock would stay
    // held.
    _currentPurchaseID = productID;
    _onInitiatingPurchase.Dispatch(productID);
    _storeController->InitiatePurchase(productID);
    // Told after the store call, so with a store that answers immediately a listener can hear the
    // result before this notice.
    for (const Engine::Ptr<APurchaseListener>& listener : listeners)
        if (listener->IsListeningToId(productID))
            listener->OnPurchaseInitiated(productID);
    _onStateChange.Dispatch();
    return true;
}

// Releases only for the product that holds the lock. If "b" is delivered from an earlier session
// while "a" is being bought, the lock on "a" stays.
void IAPManager::ReleaseLockFor(const std::string& productID)
{
    if (_currentPurchaseID && *_currentPurchaseID == productID)
        _currentPurchaseID.reset();
}

// Looks the transaction up in the saved list, which is opened on first use. An empty ID never
// counts as awarded, since unrelated purchases without an ID would otherwise match one another.
bool IAPManager::IsAwarded(const std::string& transactionID)
{
    if (transactionID.empty())
        return false;
    if (!_awarded)
    {
        try
        {
            _awarded = Engine::MakeObject<AwardedStorage>(AWARDED_TRANSACTIONS_SAVE_ID, "", true, false, "dat");
        }
        catch (const std::exception& error)
        {
            // The storage pointer stays null after a failure, so the next call tries to open it
            // again.
            Log(LogType::Error, std::string("The awarded transactions could not be read: ") + error.what());
            return false;
        }
    }
    const auto& ids = _awarded->Data()->TransactionIDs;
    return std::find(ids.begin(), ids.end(), transactionID) != ids.end();
}

void IAPManager::RecordAwarded(const std::string& transactionID)
{
    // IsAwarded does two jobs here: it prevents duplicates and opens the storage. The null check
    // must therefore come after it, to catch storage that could not be opened.
    if (transactionID.empty() || IsAwarded(transactionID) || !_awarded)
        return;
    _awarded->Data()->TransactionIDs.push_back(transactionID);
    _awarded->SetDirty(Saving::Dirty::DirtyFlag::Immediate);
}

// Decides what the store does with a paid product: Complete lets it close the transaction, while
// Pending keeps it open to be delivered again. The checks run in the order already awarded,
// deferred, then offered to the listeners. The product must not be null.
PurchaseProcessingResult IAPManager::ProcessPurchase(const Engine::Ptr<Product>& product)
{
    // A manager destroyed meanwhile leaves the purchase open for the next one.
    if (!IsAlive())
        return PurchaseProcessingResult::Pending;
    const std::string id = product->definition().id;
    Log(LogType::Log,
        fmt::format("ProcessPurchase for '{0}'\nAvailableToPurchase: {1}, HasReceipt: {2}\nTransactionID: {3}", id,
                    IAPBoolText(product->availableToPurchase()), IAPBoolText(product->hasReceipt()),
                    product->transactionID()));
    if (IsAwarded(product->transactionID()))
    {
        // Awarded before the store heard of it (a restart, a restore): complete it without a second award.
        Log(LogType::Log, "Product '" + id + "' was already awarded for transaction '" + product->transactionID() +
                              "' - completing it");
        // This path dispatches neither the purchase result nor the claimed event, so a repeated
        // delivery is not counted again in the history.
        ReleaseLockFor(id);
        _onStateChange.Dispatch();
        return PurchaseProcessingResult::Complete;
    }
    // Tested before any listener is asked, so a purchase still awaiting approval is not awarded.
    if (_extensionProvider != nullptr)
        if (auto* googlePlay = _extensionProvider->GetExtension<Engine::Purchasing::IGooglePlayStoreExtensions>();
            googlePlay != nullptr && googlePlay->IsPurchasedProductDeferred(product))
        {
            Log(LogType::Log, "The purchase is Deferred '" + id + "'");
            // Until it is approved, the deferred purchase must not hold every other purchase back.
            ReleaseLockFor(id);
            return PurchaseProcessingResult::Pending;
        }

    bool listened = false;
    bool consumed = false;
    // The listeners are asked in order until one returns Complete. If the first returns Pending
    // and the second Complete, the purchase counts as consumed and a third is not asked, which
    // keeps one payment from being awarded twice.
    for (const Engine::Ptr<APurchaseListener>& listener : LiveListeners())
    {
        if (!listener->IsListeningToId(id))
            continue;
        listened = true;
        // Falls back to the listener's own name when it has no game object.
        const std::string name = listener->gameObject() ? listener->gameObject()->Name() : listener->Name();
        Log(LogType::Log, "The purchase listener " + name + " is listening to '" + id + "'");
        const PurchaseProcessingResult result = listener->ProcessPurchase(product);
        Log(LogType::Log,
            "The purchase listener " + name + " returns " + Engine::Purchasing::PurchaseProcessingResultName(result));
        if (result == PurchaseProcessingResult::Complete)
        {
            consumed = true;
            break;
        }
    }
    // Released before the events, so a handler reacting to the result can start the next purchase.
    ReleaseLockFor(id);
    // The two flags are separate: the first says that the store's purchase succeeded, the second
    // that a listener awarded it. A paid product that nobody awarded is reported as true and
    // false, and the failure reason carries no meaning here.
    _onPurchaseResult.Dispatch(product, true, consumed, PurchaseFailureReason::Unknown);
    _onStateChange.Dispatch();
    if (!listened)
        Log(LogType::Error, "Purchase not correctly processed for product \"" + id + "\"");
    // The transaction is not recorded on this path, so the next delivery goes through the
    // listeners again.
    if (!consumed)
    {
        Log(LogType::Warning, "Product '" + id + "' wasn't awarded - stays in pending state");
        return PurchaseProcessingResult::Pending;
    }
    Log(LogType::Log, "Product '" + id + "' was awarded");
    // Dispatched before the save below, so the history entry made by OnPurchaseClaimedForHistory
    // is already in place when the data is written.
    _onPurchaseClaimed.Dispatch(product);
    // The award is written before the store is told it is complete, and the transaction is remembered, so that a
    // delivery of it again is not awarded twice.
    Saving::Dirty::SavingManager::Instance()->OnApplicationPause(true);
    RecordAwarded(product->transactionID());
    return PurchaseProcessingResult::Complete;
}

// Both store callbacks for a failure end in the same internal method; this one has no message to
// pass on.
void IAPManager::OnPurchaseFailed(const Engine::Ptr<Product>& product, PurchaseFailureReason reason)
{
    OnPurchaseFailedInternal(product, reason, std::string());
}

void IAPManager::OnPurchaseFailed(const Engine::Ptr<Product>& product,
                                  const Engine::Purchasing::PurchaseFailureDescription& description)
{
    OnPurchaseFailedInternal(product, description.reason, description.message);
}

// Logs everything the store tells about the failure, informs the listeners, then releases the lock
// and dispatches the result. The product must not be null.
void IAPManager::OnPurchaseFailedInternal(const Engine::Ptr<Product>& product, PurchaseFailureReason reason,
                                          const std::string& message)
{
    if (!IsAlive())
        return;
    const std::string id = product->definition().id;
    if (!message.empty())
        Log(LogType::Warning, "OnPurchaseFailed message: " + message);
    // Not every store offers a transaction history; without one the error code is logged as
    // Unknown and the description is left out.
    auto* history = _extensionProvider != nullptr
                        ? _extensionProvider->GetExtension<Engine::Purchasing::ITransactionHistoryExtensions>()
                        : nullptr;
    Log(LogType::Warning, fmt::format("OnPurchaseFailed - Store specific error code: {0}",
                                      Engine::Purchasing::StoreSpecificPurchaseErrorCodeName(
                                          history ? history->GetLastStoreSpecificPurchaseErrorCode()
                                                  : Engine::Purchasing::StoreSpecificPurchaseErrorCode::Unknown)));
    if (history != nullptr)
        if (const auto description = history->GetLastPurchaseFailureDescription())
            Log(LogType::Warning, "OnPurchaseFailed - Purchase failure description message: " + description->message);
    Log(LogType::Warning,
        fmt::format(
            "OnPurchaseFailed for '{0}' Reason:{1}\nAvailableToPurchase: {2}, HasReceipt: {3}\nTransactionID: {4}", id,
            Engine::Purchasing::PurchaseFailureReasonName(reason), IAPBoolText(product->availableToPurchase()),
            IAPBoolText(product->hasReceipt()), product->transactionID()));
    bool listened = false;
    // Each listener of this product is told, unlike in ProcessPurchase, where the first award ends
    // the loop.
    for (const Engine::Ptr<APurchaseListener>& listener : LiveListeners())
        if (listener->IsListeningToId(id))
        {
            listened = true;
            listener->OnPurchaseFailed(product, reason);
        }
    // Comes after the listeners but before the events: a listener that retries from its callback
    // still meets the lock, while a handler of the result does not.
    ReleaseLockFor(id);
    _onPurchaseResult.Dispatch(product, false, false, reason);
    _onStateChange.Dispatch();
    if (!listened)
        Log(LogType::Error, "Failed Purchase not correctly processed for product \"" + id +
                                "\". Add a PurchaseReward entry in a listener to IAPManager");
}

// The purchase waits for approval outside the game, so no result is dispatched. Only the lock is
// released, because approval may take long and other products should stay available meanwhile.
void IAPManager::OnGooglePlayPurchaseDeferred(const Engine::Ptr<Product>& product)
{
    Log(LogType::Log, "GP Purchase deferred: " + product->definition().id);
    ReleaseLockFor(product->definition().id);
    _onStateChange.Dispatch();
}

// Does for Apple's stores what the Google Play handler does: it frees the lock and announces the
// change without reporting a result.
void IAPManager::OnApplePurchaseDeferred(const Engine::Ptr<Product>& product)
{
    Log(LogType::Log, "iOS Purchase deferred: " + product->definition().id);
    ReleaseLockFor(product->definition().id);
    _onStateChange.Dispatch();
}

// Asks the Google Play extension, so on other stores the answer is false. It is also false before
// the store is ready, for an unknown product and for one without a receipt.
bool IAPManager::IsProductDeferred(const std::string& productID)
{
    auto* googlePlay = _extensionProvider != nullptr
                           ? _extensionProvider->GetExtension<Engine::Purchasing::IGooglePlayStoreExtensions>()
                           : nullptr;
    if (googlePlay == nullptr || _storeController == nullptr || _storeController->products() == nullptr)
        return false;
    const Engine::Ptr<Product> product = _storeController->products()->WithID(productID);
    if (!product || !product->hasReceipt())
        return false;
    return googlePlay->IsPurchasedProductDeferred(product);
}

// Asks the platform's store to deliver earlier purchases again. While the restore flag is set,
// InitiatePurchase refuses new purchases, so each way out must either clear the flag or leave that
// to the completion callback.
void IAPManager::RestoreTransactions()
{
    using Engine::RuntimePlatform;
    if (!_initialized)
    {
        Log(LogType::Warning, "RestoreTransactions - Purchasing is not initialized!");
        return;
    }
    if (_restoringTransactions)
    {
        Log(LogType::Warning, "Already Restoring Transactions");
        return;
    }
    _restoringTransactions = true;
    Log(LogType::Log, "Restoring transactions...");
    const Engine::Weak<IAPManager> weak = SharedAs<IAPManager>();
    // Holds the manager weakly, since the store may report the end of the restore after the
    // manager is gone.
    const auto completion = [weak](bool success, const std::string& error) {
        if (auto self = weak.lock())
            self->OnTransactionsRestored(success, error);
    };
    const RuntimePlatform platform = Engine::Application::platform();
    switch (platform)
    {
    case RuntimePlatform::WSAPlayerX86:
    case RuntimePlatform::WSAPlayerX64:
    case RuntimePlatform::WSAPlayerARM:
        if (auto* microsoft = _extensionProvider->GetExtension<Engine::Purchasing::IMicrosoftExtensions>())
        {
            // The Windows store reports no end of its restore: the request is all there is.
            microsoft->RestoreTransactions();
            _restoringTransactions = false;
            return;
        }
        // Without the extension the case falls through to the warning below, which also clears the
        // flag.
        break;
    case RuntimePlatform::IPhonePlayer:
    case RuntimePlatform::OSXPlayer:
    case RuntimePlatform::tvOS:
        if (auto* apple = _extensionProvider->GetExtension<Engine::Purchasing::IAppleExtensions>())
        {
            // Returns with the flag still set; OnTransactionsRestored clears it when the store
            // reports back. The Google Play case does the same.
            apple->RestoreTransactions(completion);
            return;
        }
        break;
    case RuntimePlatform::Android:
        // Android alone is not enough: a build for another Android store ends in the warning
        // below.
        if (Engine::Purchasing::StandardPurchasingModule::Instance()->appStore() ==
            Engine::Purchasing::AppStore::GooglePlay)
            if (auto* googlePlay = _extensionProvider->GetExtension<Engine::Purchasing::IGooglePlayStoreExtensions>())
            {
                googlePlay->RestoreTransactions(completion);
                return;
            }
        break;
    default:
        break;
    }
    Log(LogType::Warning,
        "RestoreTransactions - " + Engine::RuntimePlatformName(platform) + " is not a supported platform");
    // Nothing was started on this path, so no callback will come to clear the flag.
    _restoringTransactions = false;
}

// Clears the flag on failure as well, so that purchases and another restore become possible again.
void IAPManager::OnTransactionsRestored(bool success, const std::string& error)
{
    _restoringTransactions = false;
    Log(LogType::Log, fmt::format("Transactions restored:{0}, errorMsg:{1}", IAPBoolText(success), error));
}

// Gives null before initialisation, for an empty ID and when the store has no products; only the
// first case logs a warning.
Engine::Ptr<Product> IAPManager::GetProduct(const std::string& productID)
{
    if (!_initialized)
    {
        Log(LogType::Warning, "GetProduct - Purchasing is not initialized!");
        return nullptr;
    }
    if (_storeController == nullptr || _storeController->products() == nullptr || productID.empty())
        return nullptr;
    return _storeController->products()->WithID(productID);
}

// No value means that the store could not be asked, while an empty list means that it has no
// products. Callers should keep the two apart.
std::optional<std::vector<std::string>> IAPManager::GetProductIDs()
{
    if (!_initialized)
    {
        Log(LogType::Warning,
            "[" + Engine::TypeName<IAPManager>() + "] GetProductIDs - Purchasing is not initialized!");
        return std::nullopt;
    }
    if (_storeController == nullptr || _storeController->products() == nullptr)
        return std::nullopt;
    std::vector<std::string> ids;
    for (const Engine::Ptr<Product>& product : _storeController->products()->all())
        ids.push_back(product->definition().id);
    return ids;
}

// Follows the same rule as GetProductIDs: no value until the store's product list exists.
std::optional<std::vector<Engine::Ptr<Product>>> IAPManager::GetAllProducts()
{
    if (!_initialized)
    {
        Log(LogType::Warning, "GetAllProducts - Purchasing is not initialized!");
        return std::nullopt;
    }
    if (_storeController == nullptr || _storeController->products() == nullptr)
        return std::nullopt;
    return _storeController->products()->all();
}

// Searches the catalogue merged at initialisation rather than the store's list, so it says that a
// product is authored, not that it can be bought. The ID must match exactly.
bool IAPManager::HasProductInCatalog(const std::string& productID)
{
    if (!_initialized)
    {
        Log(LogType::Warning, "HasProductInCatalog - Purchasing is not initialized!");
        return false;
    }
    if (!_catalog)
    {
        Log(LogType::Warning, "HasProductInCatalog - Catalog not initialized");
        return false;
    }
    const auto& items = _catalog->allProducts();
    return std::any_of(items.begin(), items.end(),
                       [&](const Engine::Purchasing::ProductCatalogItem& item) { return item.id == productID; });
}

// Subscribes the history to awarded purchases and offers this manager as the tracker service. A
// missing save variable is logged but does not stop this: purchases are then announced without
// being stored.
void IAPManager::SetUpHistoryTracker()
{
    if (!m_PurchasingHistorySaveVariable)
        VDEBUG_LOG_ERROR("[IAPManager]: _PurchasingHistorySaveVariable not assigned. Please set it in the inspector.");
    // Counted when a purchase is awarded: a pending product delivered again is not a purchase each time.
    const auto handler = OnPurchaseClaimedDelegate::Callback::Bind(this, &IAPManager::OnPurchaseClaimedForHistory);
    // Removing an equal callback first keeps a repeated set-up from counting each purchase twice.
    _onPurchaseClaimed.RemoveListener(handler);
    _onPurchaseClaimed.AddListener(handler);
    // Registered after the subscription, so whoever receives the tracker finds it already
    // counting.
    AGame::RegisterService<IPurchasingHistoryTracker>(SharedAs<IPurchasingHistoryTracker>());
}

void IAPManager::TakeDownHistoryTracker()
{
    _onPurchaseClaimed.RemoveListener(
        OnPurchaseClaimedDelegate::Callback::Bind(this, &IAPManager::OnPurchaseClaimedForHistory));
    // Asks whether the service is registered before fetching it, so that take-down also works when
    // the set-up never ran.
    const auto registered =
        AGame::IsServiceRegistered<IPurchasingHistoryTracker>() ? AGame::Service<IPurchasingHistoryTracker>() : nullptr;
    // Casting to a void pointer yields the address of the complete object, so the comparison holds
    // although the two pointers have different base types. A tracker registered by another object
    // is left in place.
    if (registered && dynamic_cast<const void*>(registered.get()) == dynamic_cast<const void*>(this))
        AGame::UnregisterService<IPurchasingHistoryTracker>();
}

void IAPManager::OnPurchaseClaimedForHistory(Engine::Ptr<Product> product)
{
    RegisterProductPurchased(product->definition().id);
}

// Null both when no variable is assigned and when it holds no data yet; the queries below read
// either as nothing claimed.
Engine::Ptr<PurchasingHistorySaveData> IAPManager::SaveData() const
{
    return m_PurchasingHistorySaveVariable ? m_PurchasingHistorySaveVariable->GetValue() : nullptr;
}

void IAPManager::RegisterProductPurchased(const std::string& productID)
{
    if (m_PurchasingHistorySaveVariable)
    {
        // The first purchase of a player without saved history creates the data object.
        if (!m_PurchasingHistorySaveVariable->GetValue())
            m_PurchasingHistorySaveVariable->SetValue(Engine::MakeObject<PurchasingHistorySaveData>());
        m_PurchasingHistorySaveVariable->GetValue()->RegisterProductPurchased(productID);
    }
    // Dispatched after the data is updated, because listeners such as HasPlayerMadeIAPCondition
    // cause the history to be read again. It is sent even without a save variable.
    _productPurchased.Dispatch(productID);
}

bool IAPManager::HasProductBeenClaimed(const std::string& productID)
{
    const Engine::Ptr<PurchasingHistorySaveData> data = SaveData();
    if (!data)
        return false;
    const auto entry = data->ProductEntries().find(productID);
    // The entry alone is not enough; it must also say that the product was claimed.
    return entry != data->ProductEntries().end() && entry->second.WasClaimed();
}

bool IAPManager::HasAnyProductBeenClaimed()
{
    const Engine::Ptr<PurchasingHistorySaveData> data = SaveData();
    // Looks only at whether the history has an entry, without asking the entry itself.
    return data && !data->ProductEntries().empty();
}

// Uses the fallback when the term is unset or empty, and passes it on to the localisation lookup
// as well. The text getters below therefore work without any authored terms.
std::string IAPManager::TextOf(const Engine::Ptr<Vesk::Localization::LocalizedString>& term, const char* fallback) const
{
    if (!term || term->IsEmpty())
        return fallback;
    return Vesk::Localization::LocalizedStringExtensions::GetSafeLocalizedString(*term, std::string(fallback));
}

std::string IAPManager::PendingPurchase() const { return TextOf(m_PendingPurchaseTitleTerm, "Pending"); }
std::string IAPManager::UnavailableTitle() const { return TextOf(m_UnavailableTitleTerm, "N/A"); }
std::string IAPManager::UnavailableDescription() const
{
    return TextOf(m_UnavailableDescriptionTerm, "Unavailable, probably offline or forbidden");
}
std::string IAPManager::UnavailablePrice() const { return TextOf(m_UnavailablePriceTerm, "Loading"); }
std::string IAPManager::MissingProductTitle() const { return TextOf(m_MissingProductTitleTerm, "Missing"); }
std::string IAPManager::MissingProductDescription() const
{
    return TextOf(m_MissingProductDescriptionTerm, "Something went wrong");
}
std::string IAPManager::MissingProductPrice() const { return TextOf(m_MissingProductPriceTerm, "N/A"); }

} // namespace Vesk::Purchasing
