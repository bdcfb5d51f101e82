/*
 * Searches lists of offer generators and opens the windows that show what was found. Lookups by id
 * walk one list and stop at the first match, so generator order settles duplicate ids; the search
 * by currency amount walks the other list to its end, because a later generator may fit better.
 * Both lists and both windows come from asset fields.
 */
#include "purchasing/legacy_offers/BaseOfferManager.h"

#include "core/globalmanager/AGame.h"
#include "platform/assets/AssetLoadContext.h"
#include "purchasing/legacy_offers/AOfferGenerator.h"
#include "purchasing/legacy_offers/IIAPOfferGenerator.h"
#include "purchasing/legacy_offers/IVirtualCurrencyOfferGenerator.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"

namespace Vesk::Offers
{

namespace
{
using Vesk::Core::GlobalManager::AGame;
}

BaseOfferManager::OfferPtr BaseOfferManager::GetOffer(const std::string& offerID)
{
    for (const auto& generator : m_OfferGenerators)
        if (generator)
            if (auto offer = generator->GetOffer(offerID))
                return offer;
    return nullptr;
}

Engine::Ptr<Definitions::IAPOfferDefinition> BaseOfferManager::GetRealCurrencyOffer(const std::string& offerID)
{
    // Casting a null generator gives null, so no separate test is needed; generators of other
    // kinds are skipped the same way.
    for (const auto& generator : m_OfferGenerators)
        if (auto iap = std::dynamic_pointer_cast<Generators::IIAPOfferGenerator>(generator))
            if (auto offer = iap->GetIAPOffer(offerID))
                return offer;
    return nullptr;
}

Engine::Ptr<Definitions::IVirtualCurrencyOfferDefinition>
BaseOfferManager::GetVirtualCurrencyOffer(const std::string& offerID)
{
    // Two casts are needed: one for the generator's kind, and one because it returns the offer as
    // the general type. An offer that fails the second does not end the search.
    for (const auto& generator : m_OfferGenerators)
        if (auto exchange = std::dynamic_pointer_cast<Generators::IVirtualCurrencyOfferGenerator>(generator))
            if (auto offer = std::dynamic_pointer_cast<Definitions::IVirtualCurrencyOfferDefinition>(
                    exchange->GetVirtualCurrencyOffer(offerID)))
                return offer;
    return nullptr;
}

BaseOfferManager::OfferPtr BaseOfferManager::TryGetCurrencyOffer(const AmountPtr& amount) const
{
    using Generators::AOfferGenerator;
    AOfferGenerator::OfferPtr best;
    for (const auto& generator : m_CurrencyOfferGenerators)
    {
        if (!generator)
            continue;
        // Comparing offers needs the reward lookup of AOfferDefinition, so an offer of another
        // class is passed over.
        const auto candidate =
            std::dynamic_pointer_cast<Definitions::AOfferDefinition>(generator->GetClosestOfferForCurrency(amount));
        // The first candidate stands as both incumbent and challenger, so it is kept only if it
        // grants the currency. With 100 wanted and generators offering 80, 150 and 120, best goes
        // 80, 150, 120. On equal amounts the earlier generator's offer stays.
        if (candidate)
            best = AOfferGenerator::GetClosestOffer(best ? best : candidate, candidate, amount);
    }
    return best;
}

bool BaseOfferManager::DisplayOffer(const std::vector<AmountPtr>& currenciesNeeded)
{
    // Amounts without an offer are skipped, so positions need not line up with currenciesNeeded:
    // three amounts with two matches give a list of two. One offer that best fits two amounts is
    // listed twice.
    std::vector<OfferPtr> offers;
    for (const auto& amount : currenciesNeeded)
        if (auto offer = TryGetCurrencyOffer(amount))
            offers.push_back(std::move(offer));
    const auto windows = AGame::Service<View::WindowManager>();
    if (offers.empty() || !windows)
        return false;
    // The window's context is a vector of offer pointers even for a single match.
    windows->OpenWindowOnRoot(_singleOfferWindow, Engine::Any(std::move(offers)));
    return true;
}

bool BaseOfferManager::ShowClaimWindow(const Engine::Ptr<Rewards::Interface::IRewardInstance>& rewardInstance)
{
    const auto windows = AGame::Service<View::WindowManager>();
    if (!_claimWindow || !windows)
        return false;
    windows->OpenWindowOnRoot(_claimWindow, Engine::Any(rewardInstance));
    return true;
}

void BaseOfferManager::TryRemoteUpdateGenerators()
{
    for (const auto& generator : m_OfferGenerators)
        if (generator)
            generator->TryRemoteUpdate();
}

void BaseOfferManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_singleOfferWindow", _singleOfferWindow);
    context.ReadReference(fields, "_claimWindow", _claimWindow);
    using EmptyEntries = Engine::AssetLoadContext::EmptyEntries;
    // Empty entries are dropped on reading. The loops still test for null because the lists are
    // public and can also be filled in other ways.
    context.ReadReferenceList(fields, "OfferGenerators", m_OfferGenerators, EmptyEntries::Drop);
    context.ReadReferenceList(fields, "CurrencyOfferGenerators", m_CurrencyOfferGenerators, EmptyEntries::Drop);
}

} // namespace Vesk::Offers
