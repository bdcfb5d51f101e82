/*
 * Routes store callbacks to the resolver configured for the product concerned. Initiation,
 * completion and failure each look up the entry by product ID and do nothing for an unknown
 * product or an entry without a resolver. A completed purchase passes from ProcessPurchase through
 * OnPurchaseCompleteUnvalidated to the resolver, and its answer decides both the claimed event and
 * the result returned to the store.
 */
#include "purchasing/iap/PurchaseListener.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Purchasing
{

PurchaseListener::RewardPtr PurchaseListener::GetPurchaseRewardForProduct(const std::string& productID) const
{
    // The first match wins, so a later duplicate is not reached. Just the authored side is
    // trimmed: an authored " gold " matches "gold", but a productID of " gold " matches nothing.
    for (const auto& entry : m_PurchaseDefinitions)
        if (entry && entry->m_ProductID.ID() == productID)
            return entry;
    return nullptr;
}

bool PurchaseListener::IsListeningToId(const std::string& productID) const
{
    return GetPurchaseRewardForProduct(productID) != nullptr;
}

void PurchaseListener::OnPurchaseInitiated(const std::string& productID)
{
    if (const auto entry = GetPurchaseRewardForProduct(productID); entry && entry->m_RewardResolver)
        entry->m_RewardResolver->OnPurchaseInitiated(productID);
}

Engine::Purchasing::PurchaseProcessingResult
PurchaseListener::ProcessPurchase(const Engine::Ptr<Engine::Purchasing::Product>& product)
{
    // An unknown product or a refusing resolver gives Pending, so the store is not told that the
    // purchase is finished.
    return OnPurchaseCompleteUnvalidated(product) ? Engine::Purchasing::PurchaseProcessingResult::Complete
                                                  : Engine::Purchasing::PurchaseProcessingResult::Pending;
}

bool PurchaseListener::OnPurchaseCompleteUnvalidated(const Engine::Ptr<Engine::Purchasing::Product>& product)
{
    if (!product)
        return false;
    const auto entry = GetPurchaseRewardForProduct(product->definition().id);
    if (!entry || !entry->m_RewardResolver || !entry->m_RewardResolver->OnPurchaseCompleteUnvalidated(product))
        return false;
    // Raised only after the resolver has accepted, so listeners do not hear of a purchase that
    // stays pending.
    ProductClaimed(product, entry);
    return true;
}

void PurchaseListener::OnPurchaseFailed(const Engine::Ptr<Engine::Purchasing::Product>& product,
                                        Engine::Purchasing::PurchaseFailureReason reason)
{
    static_cast<void>(reason);
    if (!product)
        return;
    if (const auto entry = GetPurchaseRewardForProduct(product->definition().id); entry && entry->m_RewardResolver)
        entry->m_RewardResolver->OnPurchaseFailed(product);
}

void PurchaseListener::ProductClaimed(const Engine::Ptr<Engine::Purchasing::Product>& product, const RewardPtr& reward)
{
    _onProductClaimedEvent.Dispatch(product, reward);
}

void PurchaseListener::OnDestroy()
{
    _onProductClaimedEvent.RemoveAllListeners();
    APurchaseListener::OnDestroy();
}

void PurchaseListener::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // Entries collect in a local list, so a failed array read leaves the current definitions as
    // they were.
    std::vector<RewardPtr> entries;
    const bool read = context.ReadArray(fields, "_PurchaseDefinitions", [&](const Engine::Json& element, int) {
        auto entry = std::make_shared<RewardForPurchase>();
        ProductID::Read(element, "_ProductID", context, entry->m_ProductID);
        // The entry may be dropped before the content unloads: its reference is cleared only while it lives.
        const Engine::Weak<RewardForPurchase> alive = entry;
        context.ReadGuarded([alive] { return !alive.expired(); },
                            [&] { context.ReadReference(element, "_RewardResolver", entry->m_RewardResolver); });
        entries.push_back(std::move(entry));
    });
    if (read)
        m_PurchaseDefinitions = std::move(entries);
}

} // namespace Vesk::Purchasing
