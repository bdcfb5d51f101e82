#pragma once

#include "meta/offers/IOffer.h"
#include "purchasing/offers/ABaseOfferDefinition.h"

namespace Cogfront
{

/// A run-time offer definition built by providers and variants: its price, rewards, claim settings, look and flags.
class OfferDefinition : public Vesk::UniversalOffers::Definitions::ABaseOfferDefinition, public IOfferDefinition
{
public:
    using GeneratorPtr = Engine::Ptr<Vesk::Rewards::Generators::ARewardGenerator>;
    using AvailabilityFunction = std::function<bool()>;

    /// A missing pricing is Undefined.
    OfferDefinition(std::string offerID, Engine::Ptr<Vesk::UniversalOffers::PricingData> pricingData,
                    GeneratorPtr rewardGenerator, Engine::Ptr<Cogfront::ClaimMetaData> claimMetaData,
                    Engine::Ptr<OfferVisualBundle> visualBundle, Engine::Ptr<OfferDynamicData> dynamicData,
                    AvailabilityFunction availabilityFunc);

    std::string OfferID() const override { return ABaseOfferDefinition::OfferID(); }
    Vesk::UniversalOffers::PricingType PricingType() const override { return ABaseOfferDefinition::PricingType(); }
    Vesk::Purchasing::ProductID ProductID() const override { return ABaseOfferDefinition::ProductID(); }
    Engine::Ptr<Vesk::CurrencySystem::ICurrencyAmount<>> Price() const override
    {
        return ABaseOfferDefinition::Price();
    }
    Engine::Ptr<Vesk::UniversalOffers::PricingData> PricingData() const override
    {
        return ABaseOfferDefinition::PricingData();
    }
    bool IsAvailable() const override { return ABaseOfferDefinition::IsAvailable(); }

    GeneratorPtr RewardGenerator() const override { return _RewardGenerator; }
    Engine::Ptr<Cogfront::ClaimMetaData> ClaimMetaData() const override { return _ClaimMetaData; }
    /// The bundle's name; the undefined text without one.
    LocalizedStringPtr NameLocalized() const override;
    /// The bundle's description; the undefined text without one.
    LocalizedStringPtr DescriptionLocalized() const override;
    Engine::Ptr<Engine::Sprite> Icon() const override;
    /// The bundle's additional product; the undefined product without a bundle.
    Vesk::Purchasing::ProductID AdditionalProductID() const;
    std::optional<std::string> DurationTimerID() const override;
    OfferDecoratorList Decorators() const override;
    LocalizationParamList LocalizationParameters() const override;
    Engine::Ptr<OfferVisualBundle> VisualBundle() const override { return _VisualBundle; }
    Engine::Ptr<OfferDynamicData> DynamicData() const override { return _DynamicData; }
    std::function<bool()> AvailabilityFunc() const override { return _availabilityFunc; }
    /// The generator's reward; false and none without a generator.
    bool TryGenerateReward(RewardPtr& reward, bool simplify, const GeneratorContextPtr& context) override;
    /// The generator's reward; a new empty reward without a generator.
    RewardPtr GenerateReward(bool simplify, const GeneratorContextPtr& context) override;

private:
    GeneratorPtr _RewardGenerator;
    Engine::Ptr<Cogfront::ClaimMetaData> _ClaimMetaData;
    Engine::Ptr<OfferVisualBundle> _VisualBundle;
    Engine::Ptr<OfferDynamicData> _DynamicData;
    AvailabilityFunction _availabilityFunc;
};

} // namespace Cogfront
