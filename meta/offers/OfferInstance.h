#pragma once

#include "meta/offers/IOffer.h"
#include "purchasing/offers/AOfferInstance.h"

namespace Cogfront
{

/// An offer together with the reward generated for it once: every offer member reads through the definition (none
/// when it no longer resolves), the reward is always the stored one.
class OfferInstance final : public Vesk::UniversalOffers::AOfferInstance<IOffer>, public IOffer
{
    using Base = Vesk::UniversalOffers::AOfferInstance<IOffer>;

public:
    using RewardPtr = IOffer::RewardPtr;

    OfferInstance() = default;
    OfferInstance(const Engine::Ptr<IOffer>& definition, RewardPtr rewardInstance)
        : Base(definition, std::move(rewardInstance))
    {
    }

    /// An instance of the definition holding the reward its GenerateReward gives now.
    static Engine::Ptr<OfferInstance> CreateInstance(const Engine::Ptr<IOffer>& offerDefinition, bool simplifyReward,
                                                     const GeneratorContextPtr& context);

    std::string OfferID() const override { return Base::OfferID(); }
    Vesk::UniversalOffers::PricingType PricingType() const override { return Base::PricingType(); }
    Vesk::Purchasing::ProductID ProductID() const override { return Base::ProductID(); }
    Engine::Ptr<Vesk::CurrencySystem::ICurrencyAmount<>> Price() const override { return Base::Price(); }
    Engine::Ptr<Vesk::UniversalOffers::PricingData> PricingData() const override { return Base::PricingData(); }
    bool IsAvailable() const override { return Base::IsAvailable(); }

    Engine::Ptr<Cogfront::ClaimMetaData> ClaimMetaData() const override;
    LocalizedStringPtr NameLocalized() const override;
    LocalizedStringPtr DescriptionLocalized() const override;
    Engine::Ptr<Engine::Sprite> Icon() const override;
    std::optional<std::string> DurationTimerID() const override;
    OfferDecoratorList Decorators() const override;
    LocalizationParamList LocalizationParameters() const override;
    Engine::Ptr<OfferVisualBundle> VisualBundle() const override;
    Engine::Ptr<OfferDynamicData> DynamicData() const override;
    std::function<bool()> AvailabilityFunc() const override;
    /// The stored reward; true when there is one.
    bool TryGenerateReward(RewardPtr& reward, bool simplify, const GeneratorContextPtr& context) override;
    /// The stored reward.
    RewardPtr GenerateReward(bool simplify, const GeneratorContextPtr& context) override;

    static void DescribeJson(Vesk::Serialization::JsonDescription<OfferInstance>& json) { json.template Base<Base>(); }
};

} // namespace Cogfront
