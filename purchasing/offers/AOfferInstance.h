#pragma once

#include "data/serialization/JsonDescription.h"
#include "purchasing/offers/IBaseOffer.h"
#include "purchasing/offers/OfferDefinitionReference.h"

namespace Vesk::UniversalOffers
{

/// `AOfferInstance<>` is the untyped base of offer instances, `AOfferInstance<TOffer>` the base of the instances of
/// one definition type.
template <class... T> class AOfferInstance;

/// An offer definition together with the reward generated for it ("Def").
template <> class AOfferInstance<> : public Engine::Object, public IBaseOfferInstance
{
public:
    using RewardPtr = Engine::Ptr<Rewards::Interface::IRewardInstance>;

    Engine::Ptr<Rewards::Interface::IRewardInstance> RewardInstance() const override { return _RewardInstance; }

    static void DescribeJson(Serialization::JsonDescription<AOfferInstance<>>& json)
    {
        json.Member("Def", &AOfferInstance<>::_RewardInstance);
    }

protected:
    /// For loading from saved data.
    AOfferInstance() = default;
    explicit AOfferInstance(RewardPtr rewardInstance) : _RewardInstance(std::move(rewardInstance)) {}

private:
    RewardPtr _RewardInstance;
};

/// An instance whose definition is a TOffer, remembered by reference ("DefRef") and read through it.
template <class TOffer> class AOfferInstance<TOffer> : public AOfferInstance<>
{
public:
    /// The definition as it is now; none when its provider is gone.
    Engine::Ptr<TOffer> OfferDefinition() const { return _OfferReference.Definition(); }
    const OfferDefinitionReference<TOffer>& OfferReference() const { return _OfferReference; }

    Engine::Ptr<IBaseOffer> BaseOfferDefinition() const override { return OfferDefinition(); }
    std::string OfferID() const override
    {
        const auto definition = OfferDefinition();
        return definition ? definition->OfferID() : _OfferReference.OfferID();
    }
    Vesk::UniversalOffers::PricingType PricingType() const override
    {
        const auto definition = OfferDefinition();
        return definition ? definition->PricingType() : Vesk::UniversalOffers::PricingType::Undefined;
    }
    Purchasing::ProductID ProductID() const override
    {
        const auto definition = OfferDefinition();
        return definition ? definition->ProductID() : Purchasing::ProductID();
    }
    Engine::Ptr<CurrencySystem::ICurrencyAmount<>> Price() const override
    {
        const auto definition = OfferDefinition();
        return definition ? definition->Price() : nullptr;
    }
    Engine::Ptr<Vesk::UniversalOffers::PricingData> PricingData() const override
    {
        const auto definition = OfferDefinition();
        return definition ? definition->PricingData() : nullptr;
    }
    /// The definition is available and the reward is not claimed.
    bool IsAvailable() const override
    {
        const auto definition = OfferDefinition();
        const auto reward = RewardInstance();
        return definition && definition->IsAvailable() && !(reward && reward->IsClaimed());
    }

    static void DescribeJson(Serialization::JsonDescription<AOfferInstance<TOffer>>& json)
    {
        json.template Base<AOfferInstance<>>();
        json.Member("DefRef", &AOfferInstance<TOffer>::_OfferReference);
    }

protected:
    AOfferInstance() = default;
    AOfferInstance(const Engine::Ptr<TOffer>& definition, RewardPtr rewardInstance)
        : AOfferInstance<>(std::move(rewardInstance)),
          _OfferReference(OfferDefinitionReference<TOffer>::GenerateReference(definition))
    {
    }

private:
    OfferDefinitionReference<TOffer> _OfferReference;
};

} // namespace Vesk::UniversalOffers
