/*
 * Runs one store session at a time between a store backend and the game's listener. Initialize
 * lets the modules register a store, builds a session that reads the saved purchases, then starts
 * it; from there the store answers through callbacks and must report its products before it
 * delivers purchases. A delivery is recorded as open and saved before the listener processes it,
 * and it is finished when the listener answers Complete or confirms it later. A finished
 * non-consumable moves to the owned list for restores, while a consumable's transaction ID is
 * remembered to refuse a repeat. No lock guards this state, so calls and callbacks must not
 * overlap across threads.
 */
#include "platform/purchasing/PurchasingClient.h"

#include <algorithm>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/diagnostics/Log.h"
#include "platform/json/Json.h"
#include "platform/purchasing/FakeStore.h"
#include "platform/purchasing/ProductCatalog.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"

namespace Engine::Purchasing
{

namespace
{

constexpr const char* kTransactionsFileName = "store_transactions.json";

/// One purchase the store has delivered.
struct StoreTransaction
{
    std::string storeSpecificId;
    std::string transactionId;
    std::string receipt;
    // While true the purchase cannot be confirmed; a later OnPurchaseSucceeded with the same
    // transaction ID clears it.
    bool deferred = false;
};

/// Collects the stores the modules register.
class StoreBinder final : public IPurchasingBinder
{
public:
    void RegisterStore(const std::string& name, std::shared_ptr<IStoreBackend> store) override
    {
        // The first store that is not null wins and later ones are dropped. A null one leaves the
        // place free: after ("a", null) and ("b", store) the choice is that store, under the name
        // "b".
        if (store && !chosen)
        {
            chosen = std::move(store);
            chosenName = name;
        }
    }
    std::shared_ptr<IStoreBackend> chosen;
    std::string chosenName;
};

/// One start of the store: its products, open purchases and extensions, answering the store's callbacks.
class StoreSession final : public IStoreCallback,
                           public IStoreController,
                           public IExtensionProvider,
                           public ITransactionHistoryExtensions,
                           public IGooglePlayStoreExtensions,
                           public IAppleExtensions,
                           public IMicrosoftExtensions
{
public:
    // Reads the saved purchases before the session can start, because DeliverOpen takes them from
    // memory and Save rewrites the whole file from the same lists.
    StoreSession(std::weak_ptr<IStoreListener> listener, std::shared_ptr<IStoreBackend> store, std::string storeName,
                 AppStore appStore, const ConfigurationBuilder& builder)
        : _listener(std::move(listener)), _store(std::move(store)), _appStore(appStore),
          _googlePlay(builder.GooglePlay())
    {
        // Pairs the game's ID with the product's ID under the chosen store's name. The callbacks
        // carry only the latter, so they are matched on storeSpecificId.
        for (const ConfiguredProduct& product : builder.products())
            _definitions.push_back({product.id, product.IDAt(storeName), product.type});
        Load();
    }

    // Takes the session's own shared pointer to give the store a weak reference, so the store's
    // callback does not by itself keep a replaced session alive. The store is checked first: a
    // session with neither store nor products reports PurchasingUnavailable.
    void Start(const std::shared_ptr<StoreSession>& self)
    {
        if (!_store)
        {
            if (auto listener = _listener.lock())
                listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable,
                                             "No store is available on this device");
            return;
        }
        if (_definitions.empty())
        {
            if (auto listener = _listener.lock())
                listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
            return;
        }
        _store->Initialize(_definitions, std::weak_ptr<IStoreCallback>(self));
    }

    // IStoreCallback
    void OnProductsRetrieved(const std::vector<ProductDescription>& descriptions) override
    {
        // The products are built once. A second set would part the Product objects the listener
        // may hold from those that later deliveries update.
        if (_products)
        {
            ENGINE_LOG_WARNING("[PurchasingClient] The store reported its products twice: the second report is "
                               "ignored");
            return;
        }
        std::vector<Ptr<Product>> products;
        for (const ProductDefinition& definition : _definitions)
        {
            const ProductDescription* described = nullptr;
            for (const ProductDescription& description : descriptions)
                if (description.storeSpecificId == definition.storeSpecificId)
                {
                    described = &description;
                    break;
                }
            // A configured product the store did not describe is kept, with empty metadata and
            // marked unavailable. With "a" and "b" configured and only "b" described, both can be
            // looked up, but InitiatePurchase refuses "a".
            products.push_back(std::make_shared<Product>(
                definition, described ? described->metadata : ProductMetadata{}, described != nullptr));
        }
        for (const ProductDescription& description : descriptions)
            if (FindDefinition(description.storeSpecificId) == nullptr)
                ENGINE_LOG_ERROR("[PurchasingClient] The store described " + Described(description.storeSpecificId) +
                                 ", which was not configured: it is ignored");
        // Set before the listener is told, since it may read products() or start a purchase from
        // inside OnInitialized.
        _products.emplace(std::move(products));
        if (auto listener = _listener.lock())
            listener->OnInitialized(*this, *this);
        // Open purchases follow OnInitialized, so the listener has the controller before its first
        // ProcessPurchase. On Google Play with fetchPurchasesAtInitialize off, they wait in the
        // open list for a restore.
        if (_appStore != AppStore::GooglePlay || _googlePlay.fetchPurchasesAtInitialize)
            DeliverOpen();
    }

    void OnSetupFailed(InitializationFailureReason reason, const std::string& message) override
    {
        // Once the products are in, initialisation has succeeded, and a late failure must not
        // contradict that.
        if (_products)
            return;
        if (auto listener = _listener.lock())
        {
            if (message.empty())
                listener->OnInitializeFailed(reason);
            else
                listener->OnInitializeFailed(reason, message);
        }
    }

    void OnServiceDisconnected() override
    {
        // Only a disconnect before the products arrive counts as one during initialisation; later
        // ones are not passed on.
        if (!_products && _googlePlay.serviceDisconnectAtInitializeListener)
            _googlePlay.serviceDisconnectAtInitializeListener();
    }

    void OnPurchaseSucceeded(const std::string& storeSpecificId, const std::string& receipt,
                             const std::string& transactionId) override
    {
        Ptr<Product> product = CheckedDelivery(storeSpecificId, receipt, transactionId);
        if (!product)
            return;
        // The transaction ID decides what the delivery means. An unknown ID becomes a new entry, a
        // deferred one turns into a pending purchase with the new receipt, and one already pending
        // is a repeat. So "T1" deferred and then succeeded stays one entry, its deferred flag
        // going from true to false.
        if (StoreTransaction* open = FindOpen(transactionId))
        {
            if (!open->deferred)
            {
                ENGINE_LOG_WARNING("[PurchasingClient] Transaction '" + transactionId +
                                   "' was delivered twice: the second delivery is ignored");
                return;
            }
            open->deferred = false;
            open->receipt = receipt;
        }
        else
            _open.push_back({storeSpecificId, transactionId, receipt, false});
        // Saved before the listener hears of it: if the program stops while the game is granting
        // the purchase, the entry is in the file to be delivered at a later start.
        Save();
        // The lookup finds an entry, as both branches above leave one with this ID.
        Deliver(*FindOpen(transactionId));
    }

    void OnPurchaseDeferred(const std::string& storeSpecificId, const std::string& receipt,
                            const std::string& transactionId) override
    {
        Ptr<Product> product = CheckedDelivery(storeSpecificId, receipt, transactionId);
        if (!product)
            return;
        // Any open entry with this ID stays as it is, even one that has already succeeded, so a
        // late report cannot turn a pending purchase back into a deferred one.
        if (FindOpen(transactionId) != nullptr)
        {
            ENGINE_LOG_WARNING("[PurchasingClient] Transaction '" + transactionId +
                               "' was deferred twice: the second report is ignored");
            return;
        }
        _open.push_back({storeSpecificId, transactionId, receipt, true});
        Save();
        // Gives the product the deferred transaction's ID, by which IsPurchasedProductDeferred
        // recognises it when a listener below asks.
        product->SetPurchase(receipt, transactionId);
        // On the Apple stores only the registered deferred listener hears of this; ProcessPurchase
        // is not called from here.
        if (IsAppleStore())
        {
            if (_appleDeferredListener)
                _appleDeferredListener(product);
            return;
        }
        if (_googlePlay.deferredPurchaseListener)
            _googlePlay.deferredPurchaseListener(product);
        // The listener sees the deferred purchase; it stays open whatever it answers.
        if (auto listener = _listener.lock())
            listener->ProcessPurchase(product);
    }

    void OnPurchaseFailed(const std::string& storeSpecificId, PurchaseFailureReason reason,
                          StoreSpecificPurchaseErrorCode code, const std::string& message) override
    {
        const Ptr<Product> product = _products ? _products->WithStoreSpecificID(storeSpecificId) : nullptr;
        if (!product)
        {
            ENGINE_LOG_ERROR("[PurchasingClient] The store reported a failed purchase of " +
                             Described(storeSpecificId) + ", which it does not sell: it is ignored");
            return;
        }
        // A deferred purchase that is declined ends here.
        const auto before = _open.size();
        // A failure report carries no transaction ID, so the match is by product: all its deferred
        // entries go, while pending ones stay to be confirmed.
        std::erase_if(_open, [&](const StoreTransaction& open) {
            return open.deferred && open.storeSpecificId == storeSpecificId;
        });
        if (_open.size() != before)
            Save();
        // The error code and the description are set before the listener is called, so that it can
        // read them through the transaction history extension.
        _lastErrorCode = code;
        auto listener = _listener.lock();
        if (message.empty())
        {
            // Without a message there is nothing to describe; clearing it keeps an earlier
            // failure's text from being read beside the new code.
            _lastFailureDescription.reset();
            if (listener)
                listener->OnPurchaseFailed(product, reason);
            return;
        }
        _lastFailureDescription = PurchaseFailureDescription{product->definition().id, reason, message};
        if (listener)
            listener->OnPurchaseFailed(product, *_lastFailureDescription);
    }

    void OnRestoreFinished(bool success, const std::string& error) override
    {
        // Taken out of the field before anything is delivered, so a restore that the listener or
        // the completion itself starts can store its own completion without losing it here. The
        // field is then cleared explicitly, because a moved-from std::function has no specified
        // content.
        RestoreCompletion completion = std::move(_restoreCompletion);
        _restoreCompletion = nullptr;
        if (success)
        {
            DeliverOpen();
            // Copied because a listener that completes a purchase during the loop can make Finish
            // append to _owned, which would invalidate the iteration.
            const std::vector<StoreTransaction> owned = _owned;
            for (const StoreTransaction& transaction : owned)
                Deliver(transaction);
        }
        if (completion)
            completion(success, success ? std::string() : error);
    }

    // IStoreController
    const ProductCollection* products() const override { return _products ? &*_products : nullptr; }

    void InitiatePurchase(const std::string& productId) override
    {
        // Before the products have arrived there is nothing to look up, so any ID counts as
        // unknown.
        Ptr<Product> product = _products ? _products->WithID(productId) : nullptr;
        auto listener = _listener.lock();
        if (!product)
        {
            ENGINE_LOG_ERROR("[PurchasingClient] Unable to purchase unknown product '" + productId + "'");
            // The callback needs a product, so one is made for this call alone: it has the
            // requested ID in both ID fields and is not for sale.
            if (listener)
                listener->OnPurchaseFailed(
                    std::make_shared<Product>(ProductDefinition{productId, productId}, ProductMetadata{}, false),
                    PurchaseFailureReason::ProductUnavailable);
            return;
        }
        if (!product->availableToPurchase())
        {
            if (listener)
                listener->OnPurchaseFailed(product, PurchaseFailureReason::ProductUnavailable);
            return;
        }
        // The outcome is not known here; the store reports it through OnPurchaseSucceeded,
        // OnPurchaseDeferred or OnPurchaseFailed.
        _store->Purchase(product->definition().storeSpecificId);
    }

    void ConfirmPendingPurchase(const Ptr<Product>& product) override
    {
        if (!product)
            return;
        // Confirms by the product's latest transaction ID, the one the last SetPurchase left. If
        // two purchases of one product are open, each must be confirmed while the product still
        // carries its ID.
        StoreTransaction* open = FindOpen(product->transactionID());
        if (open == nullptr || open->deferred)
        {
            ENGINE_LOG_WARNING("[PurchasingClient] ConfirmPendingPurchase: no pending purchase of '" +
                               product->definition().id + "' with transaction '" + product->transactionID() + "'");
            return;
        }
        Finish(*open);
    }

    // ITransactionHistoryExtensions
    StoreSpecificPurchaseErrorCode GetLastStoreSpecificPurchaseErrorCode() const override { return _lastErrorCode; }
    std::optional<PurchaseFailureDescription> GetLastPurchaseFailureDescription() const override
    {
        return _lastFailureDescription;
    }

    // IGooglePlayStoreExtensions
    bool IsPurchasedProductDeferred(const Ptr<Product>& product) const override
    {
        if (!product)
            return false;
        // Judges the product by its latest purchase only: an older deferred entry is not matched
        // once SetPurchase has put another transaction ID on the product.
        for (const StoreTransaction& open : _open)
            if (open.deferred && open.transactionId == product->transactionID() &&
                open.storeSpecificId == product->definition().storeSpecificId)
                return true;
        return false;
    }

    void RestoreTransactions(RestoreCompletion completion) override
    {
        // Stored before the store is called, so it is in place even if the store answers inside
        // the call. A restore begun while another is running replaces that one's completion.
        _restoreCompletion = std::move(completion);
        _store->RestoreTransactions();
    }

    // IAppleExtensions
    void RegisterPurchaseDeferredListener(std::function<void(const Ptr<Product>&)> listener) override
    {
        _appleDeferredListener = std::move(listener);
    }

    // IMicrosoftExtensions
    void RestoreTransactions() override
    {
        // This form has no completion; clearing the field keeps one left from an earlier call from
        // being run by this restore's answer.
        _restoreCompletion = nullptr;
        _store->RestoreTransactions();
    }

protected:
    // Gives out the session itself as the requested extension. The transaction history is there on
    // any store, the others only when the build runs on their own store, and null tells the caller
    // there is none.
    IStoreExtension* FindExtension(std::type_index type) const override
    {
        // The lookup is const but extensions change the session, for instance by starting a
        // restore, so constness is dropped here.
        auto* self = const_cast<StoreSession*>(this);
        if (type == typeid(ITransactionHistoryExtensions))
            return static_cast<ITransactionHistoryExtensions*>(self);
        if (type == typeid(IGooglePlayStoreExtensions) && _appStore == AppStore::GooglePlay)
            return static_cast<IGooglePlayStoreExtensions*>(self);
        if (type == typeid(IAppleExtensions) && IsAppleStore())
            return static_cast<IAppleExtensions*>(self);
        if (type == typeid(IMicrosoftExtensions) && _appStore == AppStore::WinRT)
            return static_cast<IMicrosoftExtensions*>(self);
        return nullptr;
    }

private:
    bool IsAppleStore() const { return _appStore == AppStore::AppleAppStore || _appStore == AppStore::MacAppStore; }

    static std::string Described(const std::string& storeSpecificId)
    {
        return storeSpecificId.empty() ? std::string("a product without an ID") : "'" + storeSpecificId + "'";
    }

    const ProductDefinition* FindDefinition(const std::string& storeSpecificId) const
    {
        for (const ProductDefinition& definition : _definitions)
            if (definition.storeSpecificId == storeSpecificId)
                return &definition;
        return nullptr;
    }

    // The pointer leads into _open and holds only until an entry is added or removed.
    StoreTransaction* FindOpen(const std::string& transactionId)
    {
        for (StoreTransaction& open : _open)
            if (open.transactionId == transactionId)
                return &open;
        return nullptr;
    }

    // The product of a delivery the store made; none, logged, for one the client cannot take.
    Ptr<Product> CheckedDelivery(const std::string& storeSpecificId, const std::string& receipt,
                                 const std::string& transactionId)
    {
        // There are no products until OnProductsRetrieved has run, so a store must report them
        // before it delivers a purchase.
        Ptr<Product> product = _products ? _products->WithStoreSpecificID(storeSpecificId) : nullptr;
        if (!product)
        {
            ENGINE_LOG_ERROR("[PurchasingClient] The store delivered a purchase of " + Described(storeSpecificId) +
                             ", which it does not sell: it is ignored");
            return nullptr;
        }
        if (receipt.empty() || transactionId.empty())
        {
            ENGINE_LOG_ERROR("[PurchasingClient] The store delivered a purchase of '" + storeSpecificId +
                             "' without a receipt or transaction ID: it is ignored");
            return nullptr;
        }
        // Finish enters only purchases it does not keep as owned, so a completed non-consumable
        // passes this check and can be delivered again.
        if (_finished.contains(transactionId))
        {
            ENGINE_LOG_WARNING("[PurchasingClient] Transaction '" + transactionId +
                               "' was delivered after it was completed: the delivery is ignored");
            return nullptr;
        }
        return product;
    }

    void DeliverOpen()
    {
        // The listener may complete (and so remove) entries while they are delivered.
        const std::vector<StoreTransaction> open = _open;
        // Skips what the listener has completed since the copy was made. With A and B open, a
        // listener that confirms B while processing A is not handed B again.
        for (const StoreTransaction& transaction : open)
            if (FindOpen(transaction.transactionId) != nullptr)
                Deliver(transaction);
    }

    // Offers one purchase to the listener and finishes it on Complete. Without the product or a
    // living listener it does nothing, and an open entry stays open for a later delivery. Any
    // other answer also leaves it open, until ConfirmPendingPurchase.
    void Deliver(const StoreTransaction& transaction)
    {
        const Ptr<Product> product = _products ? _products->WithStoreSpecificID(transaction.storeSpecificId) : nullptr;
        auto listener = _listener.lock();
        if (!product || !listener)
            return;
        product->SetPurchase(transaction.receipt, transaction.transactionId);
        // The argument may refer to an element of _open, which is gone if the listener confirms
        // the purchase inside ProcessPurchase; the copy outlives that.
        const std::string transactionId = transaction.transactionId;
        const PurchaseProcessingResult result = listener->ProcessPurchase(product);
        if (result != PurchaseProcessingResult::Complete)
            return;
        // Looked up again for three cases that must not be finished here: the listener has already
        // confirmed it, it comes from the owned list and was not open, or it is still deferred.
        if (StoreTransaction* open = FindOpen(transactionId); open != nullptr && !open->deferred)
            Finish(*open);
    }

    // Ends an open purchase: a non-consumable stays owned, to be restored.
    void Finish(StoreTransaction& open)
    {
        // The parameter refers into _open, so the entry is copied before the erase destroys it.
        const StoreTransaction finished = open;
        std::erase_if(_open,
                      [&](const StoreTransaction& entry) { return entry.transactionId == finished.transactionId; });
        const ProductDefinition* definition = FindDefinition(finished.storeSpecificId);
        if (definition != nullptr && definition->type != ProductType::Consumable)
        {
            // A store may deliver an owned purchase again, which opens and finishes it once more;
            // the check keeps one entry for each transaction ID, so a restore does not repeat it.
            if (std::none_of(_owned.begin(), _owned.end(), [&](const StoreTransaction& owned) {
                    return owned.transactionId == finished.transactionId;
                }))
                _owned.push_back(finished);
        }
        else
            _finished.insert(finished.transactionId);
        Save();
    }

    static Json ToJson(const StoreTransaction& transaction)
    {
        Json entry = Json::object();
        entry["product"] = transaction.storeSpecificId;
        entry["transaction"] = transaction.transactionId;
        entry["receipt"] = transaction.receipt;
        entry["deferred"] = transaction.deferred;
        return entry;
    }

    // Returns false for an entry that is not an object, lacks one of the three strings or has an
    // empty ID. The output may then be partly filled, so the caller must discard it.
    static bool FromJson(const Json& entry, StoreTransaction& out)
    {
        if (!entry.is_object())
            return false;
        const auto product = entry.find("product");
        const auto transaction = entry.find("transaction");
        const auto receipt = entry.find("receipt");
        if (product == entry.end() || !product->is_string() || transaction == entry.end() ||
            !transaction->is_string() || receipt == entry.end() || !receipt->is_string())
            return false;
        out.storeSpecificId = product->get<std::string>();
        out.transactionId = transaction->get<std::string>();
        out.receipt = receipt->get<std::string>();
        const auto deferred = entry.find("deferred");
        // A missing or non-boolean flag reads as false, which makes the entry a pending purchase
        // rather than a deferred one.
        out.deferred = deferred != entry.end() && deferred->is_boolean() && deferred->get<bool>();
        return !out.storeSpecificId.empty() && !out.transactionId.empty();
    }

    void Load()
    {
        const std::filesystem::path path = PurchasingClient::TransactionsFile();
        std::error_code exists;
        // Without a file the session starts with both lists empty; the first Save creates it.
        if (!std::filesystem::exists(path, exists))
            return;
        Json data;
        std::string error;
        if (!TryLoadJsonFile(path, data, error) || !data.is_object())
        {
            // Kept aside, so that what it held is not written over.
            std::filesystem::path aside = path;
            // Appended to the full name, giving "store_transactions.json.damaged" in the same
            // folder.
            aside += ".damaged";
            std::error_code renamed;
            std::filesystem::rename(path, aside, renamed);
            // The error text is empty when the file was parsed but its top level is not an object,
            // hence the substitute wording.
            ENGINE_LOG_ERROR("[PurchasingClient] The store's transactions file '" + path.string() +
                             "' could not be read (" + (error.empty() ? "not an object" : error) + "); kept as '" +
                             aside.string() + "'");
            return;
        }
        // Reads one list, entry by entry, so that a malformed entry costs only itself. A missing
        // key, or one that is not an array, adds nothing.
        const auto read = [&](const char* key, std::vector<StoreTransaction>& into) {
            const auto list = data.find(key);
            if (list == data.end() || !list->is_array())
                return;
            for (const Json& entry : *list)
            {
                StoreTransaction transaction;
                if (FromJson(entry, transaction))
                    into.push_back(std::move(transaction));
                else
                    ENGINE_LOG_ERROR("[PurchasingClient] Skipped a malformed entry of '" + std::string(key) +
                                     "' in the store's transactions file");
            }
        };
        read("open", _open);
        read("owned", _owned);
    }

    // Writes both lists in full, so it must follow each change to _open or _owned. A failure is
    // only logged: the session goes on with the lists in memory, and the next Save tries again
    // with all of them.
    void Save() const
    {
        Json data = Json::object();
        data["open"] = Json::array();
        for (const StoreTransaction& open : _open)
            data["open"].push_back(ToJson(open));
        data["owned"] = Json::array();
        for (const StoreTransaction& owned : _owned)
            data["owned"].push_back(ToJson(owned));
        std::string error;
        const DataFolder folder = DataFolder::Persistent();
        // The write is tried only if the folder exists or could be made; whichever step fails
        // leaves its reason in the same error string.
        if (!folder.EnsureExists(error) ||
            !AtomicFile::TryWriteAllText(PurchasingClient::TransactionsFile(), ToJsonText(data, 2), error))
            ENGINE_LOG_ERROR("[PurchasingClient] The store's transactions could not be saved: " + error);
    }

    // Weak, so the game decides how long the listener lives; each use locks it first and skips the
    // call when it is gone.
    std::weak_ptr<IStoreListener> _listener;
    std::shared_ptr<IStoreBackend> _store;
    AppStore _appStore;
    GooglePlayConfiguration _googlePlay;
    std::vector<ProductDefinition> _definitions;
    // Empty until the store has reported its products, then set once. Whether it holds a value is
    // the session's test for being initialised.
    std::optional<ProductCollection> _products;
    // Purchases not yet completed, deferred ones included. Entries have non-empty IDs, as
    // CheckedDelivery and FromJson both refuse empty ones.
    std::vector<StoreTransaction> _open;
    // Completed purchases of products other than consumables, delivered again on each successful
    // restore.
    std::vector<StoreTransaction> _owned;
    std::set<std::string> _finished;
    StoreSpecificPurchaseErrorCode _lastErrorCode = StoreSpecificPurchaseErrorCode::Unknown;
    std::optional<PurchaseFailureDescription> _lastFailureDescription;
    std::function<void(const Ptr<Product>&)> _appleDeferredListener;
    // Belongs to the restore in progress; OnRestoreFinished empties it before calling it, so it
    // runs at most once.
    RestoreCompletion _restoreCompletion;
};

struct ClientState
{
    // Owns the running session. The controller and extensions handed to the listener are this same
    // object, so references to them end when it is replaced.
    std::shared_ptr<StoreSession> session;
    // A build runs headless: until a device store is installed, the fake store sells.
    std::shared_ptr<IStoreBackend> deviceStore = std::make_shared<FakeStore>();
};

ClientState& Client()
{
    static ClientState state;
    return state;
}

} // namespace

void PurchasingClient::Initialize(std::weak_ptr<IStoreListener> listener, const ConfigurationBuilder& builder)
{
    StoreBinder binder;
    for (const std::shared_ptr<IPurchasingModule>& module : builder.modules())
        if (module)
            module->Configure(binder);
    // The name passed is the one the chosen store was registered under, because product IDs are
    // looked up by it. If no module registered a store, the null one makes Start report the
    // failure.
    auto session = std::make_shared<StoreSession>(std::move(listener), binder.chosen, binder.chosenName,
                                                  StandardPurchasingModule::Instance()->appStore(), builder);
    // Installed before Start, so that calls the listener makes from inside its callbacks meet the
    // new session. The local pointer keeps it alive until Start returns, even if the listener
    // calls Initialize again.
    Client().session = session;
    session->Start(session);
}

void PurchasingClient::SetDeviceStore(std::shared_ptr<IStoreBackend> store) { Client().deviceStore = std::move(store); }

std::shared_ptr<IStoreBackend> PurchasingClient::DeviceStore() { return Client().deviceStore; }

std::filesystem::path PurchasingClient::TransactionsFile()
{
    return DataFolder::Persistent().Resolve(kTransactionsFileName);
}

void PurchasingClient::ResetForTests()
{
    // Drops the session, but a fresh state brings a new fake store with it, so the device store
    // has to be cleared separately afterwards.
    Client() = ClientState{};
    // Tests install the store they run on.
    Client().deviceStore = nullptr;
    StandardPurchasingModule::ResetForTests();
    ProductCatalog::SetDefaultCatalog({});
}

} // namespace Engine::Purchasing
