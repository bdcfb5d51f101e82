#pragma once

#include <string>
#include <vector>

#include "core/services/IService.h"
#include "currency/model/ICurrencyAmount.h"
#include "platform/object/Object.h"
#include "purchasing/legacy_offers/ABaseOfferGenerator.h"
#include "purchasing/legacy_offers/IAPOfferDefinition.h"
#include "purchasing/legacy_offers/IOfferDefinition.h"
#include "rewards/core/IRewardInstance.h"

namespace Vesk::Offers
{

/// The service of the older offer model: offers looked up by id and kind, and the offer windows.
class IOfferManager : public Core::IService
{
public:
    using OfferGeneratorList = std::vector<Engine::Ptr<Generators::ABaseOfferGenerator>>;

    /// The first offer of that id in the generators, in order; none when nothing matches.
    virtual Engine::Ptr<Definitions::IOfferDefinition> GetOffer(const std::string& offerID) = 0;
    /// The first real-money offer of that store product id, or none.
    virtual Engine::Ptr<Definitions::IAPOfferDefinition> GetRealCurrencyOffer(const std::string& offerID) = 0;
    /// The first exchange offer of that id, or none.
    virtual Engine::Ptr<Definitions::IVirtualCurrencyOfferDefinition>
    GetVirtualCurrencyOffer(const std::string& offerID) = 0;
    /// The first generator that is a T, or none.
    template <class T> Engine::Ptr<T> GetOfferGenerator() const
    {
        for (const auto& generator : OfferGenerators())
            if (auto typed = std::dynamic_pointer_cast<T>(generator))
                return typed;
        return nullptr;
    }
    /// Opens the single-offer window with the offers that best cover each needed amount; false when none is found
    /// or there is no window manager.
    virtual bool DisplayOffer(const std::vector<Engine::Ptr<CurrencySystem::ICurrencyAmount<>>>& currenciesNeeded) = 0;
    /// Opens the claim window with the reward; false without a claim window or a window manager.
    virtual bool ShowClaimWindow(const Engine::Ptr<Rewards::Interface::IRewardInstance>& rewardInstance) = 0;

protected:
    /// The generators searched by id and kind, in order.
    virtual const OfferGeneratorList& OfferGenerators() const = 0;
};

} // namespace Vesk::Offers
