#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/definitiontranslation/ADefinitionsTranslator.h"
#include "purchasing/offers/ABaseOfferDefinitionProvider.h"

namespace Vesk::UniversalOffers
{

/// The single list of every offer provider; its order is the order of every lookup. A saved provider ID that no
/// longer exists reads back as an InvalidatedOfferDefinitionProvider.
class OfferDefinitionsTranslator final
    : public Saving::DefinitionTranslation::ADefinitionsTranslator<Definitions::ABaseOfferDefinitionProvider<>,
                                                                   Definitions::InvalidatedOfferDefinitionProvider,
                                                                   OfferDefinitionsTranslator>
{
public:
    using DefinitionType = Definitions::ABaseOfferDefinitionProvider<>;
    using ProviderPtr = Engine::Ptr<DefinitionType>;
    using OfferPtr = Engine::Ptr<IBaseOffer>;

    /// The first provider that contains the offer; false and none when no provider does.
    bool TryGetOfferProvider(const std::string& offerID, ProviderPtr& provider) const;
    /// The first provider's offer of that ID; false and none when none has it.
    bool TryGetOfferDefinition(const std::string& offerID, OfferPtr& offer) const;
    /// The first provider's offer of that ID that is a T; false and none when none has one.
    template <class T> bool TryGetOfferDefinition(const std::string& offerID, Engine::Ptr<T>& offer) const
    {
        for (const ProviderPtr& provider : Definitions())
            if (provider && provider->template TryGetOffer<T>(offerID, offer))
                return true;
        offer = nullptr;
        return false;
    }
    /// Every provider's offers (of type T) that the filter (when given) accepts, provider by provider in order.
    template <class T = IBaseOffer>
    std::vector<Engine::Ptr<T>>
    GetOfferDefinitions(const std::function<bool(const Engine::Ptr<T>&)>& filter = nullptr) const
    {
        std::vector<Engine::Ptr<T>> offers;
        for (const ProviderPtr& provider : Definitions())
            if (provider)
                provider->template PopulateAllOffers<T>(offers, filter);
        return offers;
    }
};

} // namespace Vesk::UniversalOffers
