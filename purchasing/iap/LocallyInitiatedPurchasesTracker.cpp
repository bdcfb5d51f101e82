/*
 * Keeps a list of the product IDs whose purchase was started here and uses it to sort awarded
 * purchases into local and restored ones. The start event adds an ID, a failed result takes one
 * out, and a claim takes one out and picks the signal to raise. All of this goes through IDs,
 * which gives the stored list or, with no variable set, a list in memory. Save follows each of
 * these events.
 */
#include "purchasing/iap/LocallyInitiatedPurchasesTracker.h"

#include <algorithm>
#include <exception>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Purchasing::LocallyInitiatedPurchases
{

namespace
{
using Vesk::Core::GlobalManager::AGame;
}

// Defined here so the interface's type information has one home for the dynamic casts of every library.
ILocallyInitiatedPurchases::~ILocallyInitiatedPurchases() = default;

void LocallyInitiatedPurchasesTracker::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_PurchaseIDs", m_PurchaseIDs);
}

void LocallyInitiatedPurchasesTracker::Awake()
{
    AService::Awake();
    // The manager may arrive later, so the callback is bound weakly and the wait does not keep
    // this tracker alive.
    AGame::OnServiceWeak<IPurchasingManager>(AGame::ServiceCallback<IPurchasingManager>::BindWeak(
        SharedAs<LocallyInitiatedPurchasesTracker>(), &LocallyInitiatedPurchasesTracker::OnPurchasingManager));
}

void LocallyInitiatedPurchasesTracker::OnPurchasingManager(Engine::Ptr<IPurchasingManager> manager)
{
    if (!manager)
        return;
    // Held weakly for OnDestroy, which unsubscribes only if the manager still exists.
    _manager = manager;
    manager->OnInitiatingPurchaseEvent().AddListener(IPurchasingManager::OnInitiatingPurchaseDelegate::Callback::Bind(
        this, &LocallyInitiatedPurchasesTracker::OnInitiatingPurchase));
    manager->OnPurchaseResultEvent().AddListener(IPurchasingManager::OnPurchaseResultDelegate::Callback::Bind(
        this, &LocallyInitiatedPurchasesTracker::OnPurchaseResult));
    manager->OnPurchaseClaimedEvent().AddListener(IPurchasingManager::OnPurchaseClaimedDelegate::Callback::Bind(
        this, &LocallyInitiatedPurchasesTracker::OnPurchaseClaimed));
}

void LocallyInitiatedPurchasesTracker::OnDestroy()
{
    _onLocallyInitializedPurchaseClaimed.RemoveAllListeners();
    // Ends a wait that may still be open, so no manager is delivered to a tracker that is going
    // away.
    AGame::CancelOnServiceWeak<IPurchasingManager>(AGame::ServiceCallback<IPurchasingManager>::BindWeak(
        SharedAs<LocallyInitiatedPurchasesTracker>(), &LocallyInitiatedPurchasesTracker::OnPurchasingManager));
    if (auto manager = _manager.lock())
    {
        manager->OnInitiatingPurchaseEvent().RemoveListener(
            IPurchasingManager::OnInitiatingPurchaseDelegate::Callback::Bind(
                this, &LocallyInitiatedPurchasesTracker::OnInitiatingPurchase));
        manager->OnPurchaseResultEvent().RemoveListener(IPurchasingManager::OnPurchaseResultDelegate::Callback::Bind(
            this, &LocallyInitiatedPurchasesTracker::OnPurchaseResult));
        manager->OnPurchaseClaimedEvent().RemoveListener(IPurchasingManager::OnPurchaseClaimedDelegate::Callback::Bind(
            this, &LocallyInitiatedPurchasesTracker::OnPurchaseClaimed));
    }
    AService::OnDestroy();
}

// Returns a reference into the shared list, so callers edit the stored IDs in place and then call
// Save to write them.
std::vector<std::string>& LocallyInitiatedPurchasesTracker::IDs()
{
    if (!m_PurchaseIDs)
        return _noVariable;
    IDsVariable::List list = m_PurchaseIDs->GetValue();
    if (!list)
    {
        list = std::make_shared<std::vector<std::string>>();
        // The new list is put into the variable at once; otherwise the returned reference would
        // point into a list that dies with this call.
        m_PurchaseIDs->SetValue(list);
    }
    return *list;
}

void LocallyInitiatedPurchasesTracker::Save()
{
    if (!m_PurchaseIDs)
        return;
    try
    {
        m_PurchaseIDs->SaveValue();
    }
    catch (const std::exception& error)
    {
        // An ID holding the list's separator cannot be stored: it is dropped, the rest is kept.
        VDEBUG_LOG_ERROR(std::string("[LocallyInitiatedPurchasesTracker] The started purchases could not be saved: ") +
                         error.what());
        auto& ids = IDs();
        std::erase_if(ids, [](const std::string& id) { return id.find(IDsVariable::SEPARATOR) != std::string::npos; });
        // The second attempt runs outside the try block, so an exception from it reaches the
        // caller.
        m_PurchaseIDs->SaveValue();
    }
}

// Takes out the first match only, as each entry stands for one started purchase: removing "a" from
// a, b, a leaves b, a.
bool LocallyInitiatedPurchasesTracker::RemoveOne(const std::string& productID)
{
    auto& ids = IDs();
    const auto found = std::find(ids.begin(), ids.end(), productID);
    if (found == ids.end())
        return false;
    ids.erase(found);
    return true;
}

void LocallyInitiatedPurchasesTracker::OnInitiatingPurchase(std::string productID)
{
    // Stored when the purchase starts, so the ID is already saved if the game stops before the
    // result comes.
    IDs().push_back(productID);
    Save();
}

void LocallyInitiatedPurchasesTracker::OnPurchaseResult(Engine::Ptr<Engine::Purchasing::Product> product,
                                                        bool purchased, bool /*consumed*/,
                                                        Engine::Purchasing::PurchaseFailureReason /*reason*/)
{
    // A successful purchase keeps its ID, because the claim that follows needs it to tell a local
    // purchase from a restored one.
    if (purchased)
        return;
    RemoveOne(product->definition().id);
    Save();
}

void LocallyInitiatedPurchasesTracker::OnPurchaseClaimed(Engine::Ptr<Engine::Purchasing::Product> product)
{
    // The entry is gone before the listeners run, so IsLocallyInitiatedPurchase gives false there
    // unless the product was started more than once. With a, a in the list, two claims of "a"
    // count as local and a third goes to the restore signal.
    if (RemoveOne(product->definition().id))
        _onLocallyInitializedPurchaseClaimed.Dispatch(product);
    else
        _onRestorePurchaseClaimed.Dispatch(product);
    Save();
}

bool LocallyInitiatedPurchasesTracker::IsLocallyInitiatedPurchase(const std::string& productID)
{
    const auto& ids = IDs();
    return std::find(ids.begin(), ids.end(), productID) != ids.end();
}

bool LocallyInitiatedPurchasesTracker::IsLocallyInitiatedPurchase(
    const Engine::Ptr<Engine::Purchasing::Product>& product)
{
    // A null product counts as not started here.
    return product && IsLocallyInitiatedPurchase(product->definition().id);
}

} // namespace Vesk::Purchasing::LocallyInitiatedPurchases
