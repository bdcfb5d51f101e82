#pragma once

#include <span>
#include <vector>

#include "purchasing/offers/ABaseOfferDefinitionProvider.h"
#include "utils/conditions/ACompoundCondition.h"

namespace Vesk::UniversalOffers
{

/// Holds when its providers ("_OfferProviders") are available, all or any of them by the match type.
class OfferProviderAvailabilityCondition final
    : public Conditions::ACompoundCondition<Engine::Ptr<Definitions::ABaseOfferDefinitionProvider<>>>
{
public:
    using ProviderPtr = Engine::Ptr<Definitions::ABaseOfferDefinitionProvider<>>;

    const std::vector<ProviderPtr>& OfferProviders() const { return m_OfferProviders; }
    void SetOfferProviders(std::vector<ProviderPtr> providers) { m_OfferProviders = std::move(providers); }

    /// Reads the compound condition's fields and "_OfferProviders" (references).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    std::span<const ProviderPtr> EvaluationCollection() override { return m_OfferProviders; }
    bool EvaluationMethod(const ProviderPtr& item) override { return item->IsAvailable(); }

private:
    std::vector<ProviderPtr> m_OfferProviders;
};

} // namespace Vesk::UniversalOffers
