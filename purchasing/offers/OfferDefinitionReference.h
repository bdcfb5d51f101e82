#pragma once

#include <string>

#include "data/serialization/JsonDescription.h"
#include "purchasing/offers/OfferDefinitionsTranslator.h"

namespace Vesk::UniversalOffers
{

/// How an offer instance remembers its definition: the provider ("Provider", saved as its ID) and the offer ID
/// ("Offer"); the definition is looked up on first read and kept once found.
template <class TOffer> class OfferDefinitionReference
{
public:
    using ProviderPtr = OfferDefinitionsTranslator::ProviderPtr;

    OfferDefinitionReference() = default;
    OfferDefinitionReference(ProviderPtr provider, std::string offerID)
        : _Provider(std::move(provider)), _OfferID(std::move(offerID))
    {
    }
    OfferDefinitionReference(ProviderPtr provider, const Engine::Ptr<TOffer>& definition)
        : _Provider(std::move(provider)), _OfferID(definition ? definition->OfferID() : std::string()),
          _definition(definition)
    {
    }

    /// A reference to the provider that holds the definition's offer (none when no provider does), with the
    /// definition kept.
    static OfferDefinitionReference GenerateReference(const Engine::Ptr<TOffer>& definition)
    {
        return OfferDefinitionReference(FindProvider(definition ? definition->OfferID() : std::string()), definition);
    }
    /// The same provider search for an ID; no definition kept.
    static OfferDefinitionReference GenerateReference(const std::string& offerID)
    {
        return OfferDefinitionReference(FindProvider(offerID), offerID);
    }

    const ProviderPtr& Provider() const { return _Provider; }
    const std::string& OfferID() const { return _OfferID; }
    /// The kept definition, else the provider's offer of that ID (kept when found; a miss is asked again next time).
    Engine::Ptr<TOffer> Definition() const
    {
        if (!_definition && _Provider)
            _Provider->template TryGetOffer<TOffer>(_OfferID, _definition);
        return _definition;
    }
    operator Engine::Ptr<TOffer>() const { return Definition(); }

    static void DescribeJson(Serialization::JsonDescription<OfferDefinitionReference>& json)
    {
        json.Member("Provider", &OfferDefinitionReference::_Provider);
        json.Member("Offer", &OfferDefinitionReference::_OfferID);
    }

private:
    static ProviderPtr FindProvider(const std::string& offerID)
    {
        ProviderPtr provider;
        if (const auto translator = OfferDefinitionsTranslator::Instance())
            translator->TryGetOfferProvider(offerID, provider);
        return provider;
    }

    ProviderPtr _Provider;
    std::string _OfferID;
    mutable Engine::Ptr<TOffer> _definition;
};

} // namespace Vesk::UniversalOffers
