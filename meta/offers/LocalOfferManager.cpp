/*
 * Keeps purchase counts and reset times for offers in three saved variables and adds them to the
 * base offer service. A purchase is counted first and then handed to the base class, while the
 * queries combine the count with the last reset. Each variable may be missing: reads then fall
 * back to a default, and writes are skipped with an error in the log.
 */
#include "meta/offers/LocalOfferManager.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"

namespace Cogfront
{

void LocalOfferManager::OnOfferPurchased(OfferPtr offer, ContextPtr context)
{
    OfferPtr definition;
    // The count is kept under the definition's ID. A null offer or one without a definition is not
    // counted but still goes to the base class. This must stay ahead of the base call, which moves
    // the offer away.
    if (offer && TryGetDefinition(offer->OfferID(), definition) && definition)
        RegisterOfferPurchased(definition->OfferID(), DirtyFlag::OnEndOfFrame);
    OfferManager::OnOfferPurchased(std::move(offer), std::move(context));
}

bool LocalOfferManager::Require(const Engine::Ptr<PurchasedOfferCounterVariable>& variable, const char* field,
                                bool& logged)
{
    if (variable)
        return true;
    // The caller passes the flag that belongs to its variable, so a missing total counter and a
    // missing periodic counter are each reported once, however many writes are skipped.
    if (!logged)
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<LocalOfferManager>() + "No " + field +
                         " variable - its purchase counts are not kept");
        logged = true;
    }
    return false;
}

void LocalOfferManager::RegisterOfferPurchased(const std::string& offerID, DirtyFlag dirtyFlag)
{
    if (Require(m_PurchasedOfferCounter, "_PurchasedOfferCounter", _missingCounterLogged))
        m_PurchasedOfferCounter->RegisterOfferPurchased(offerID, dirtyFlag);
}

bool LocalOfferManager::IsOfferPurchased(const std::string& offerID, bool includePurchaseReset)
{
    if (!m_PurchasedOfferCounter)
        return false;
    const bool purchased = m_PurchasedOfferCounter->IsOfferPurchased(offerID);
    if (!includePurchaseReset || !purchased)
        return purchased;
    Vesk::DataStructures::UDateTime resetTS;
    Vesk::DataStructures::UDateTime lastPurchase;
    // Without a reset variable, or when either time cannot be found, the count alone decides and
    // the offer stays purchased.
    if (!m_PurchaseResetVariable || !m_PurchaseResetVariable->TryGetOfferResetTS(offerID, resetTS) ||
        !m_PurchasedOfferCounter->TryGetLastOfferPurchasedTimestamp(offerID, lastPurchase))
        return true;
    // Bought at 10:00 and reset at 12:00 gives false; bought again at 12:05 gives true. Equal
    // times count as not purchased.
    return lastPurchase.UTC() > resetTS.UTC();
}

void LocalOfferManager::ResetOfferPurchased(const std::string& offerId)
{
    if (m_PurchaseResetVariable)
        m_PurchaseResetVariable->RegisterOfferReset(offerId);
    else
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<LocalOfferManager>() + "No _PurchaseResetVariable - '" + offerId +
                         "' cannot be reset");
}

int32_t LocalOfferManager::OfferPurchasedCount(const std::string& offerID)
{
    return m_PurchasedOfferCounter ? m_PurchasedOfferCounter->OfferPurchasedCount(offerID) : 0;
}

void LocalOfferManager::ClearOfferPurchasedCount(const std::string& offerID)
{
    if (Require(m_PurchasedOfferCounter, "_PurchasedOfferCounter", _missingCounterLogged))
        m_PurchasedOfferCounter->SetOfferPurchasedCount(offerID, 0, DirtyFlag::OnEndOfFrame);
}

int32_t LocalOfferManager::GetCurrentPeriodicOfferPurchaseCount(const std::string& offerID)
{
    return m_PeriodicOfferCounter ? m_PeriodicOfferCounter->OfferPurchasedCount(offerID) : 0;
}

void LocalOfferManager::SetCurrentPeriodicOfferPurchaseCount(const std::string& offerID, int32_t count)
{
    // The count is set outright, not added to. OnOfferPurchased registers only with the total
    // counter, so the periodic one changes through this call.
    if (Require(m_PeriodicOfferCounter, "_PeriodicOfferCounter", _missingPeriodicLogged))
        m_PeriodicOfferCounter->SetOfferPurchasedCount(offerID, count, DirtyFlag::OnEndOfFrame);
}

void LocalOfferManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_PurchasedOfferCounter", m_PurchasedOfferCounter);
    context.ReadReference(fields, "_PurchaseResetVariable", m_PurchaseResetVariable);
    context.ReadReference(fields, "_PeriodicOfferCounter", m_PeriodicOfferCounter);
}

Engine::Ptr<LocalOfferManager> GetLocalOfferManager()
{
    return std::dynamic_pointer_cast<LocalOfferManager>(
        Vesk::Core::GlobalManager::AGame::Service<Vesk::UniversalOffers::OfferManager>());
}

} // namespace Cogfront
