/*
 * Answers questions about one offer from the parts handed to its constructor. Look questions go to
 * the visual bundle, the timer to the dynamic data and rewards to the generator. Each of these
 * parts may be null, and every getter here then gives a neutral result instead of failing.
 */
#include "meta/offers/OfferDefinition.h"

#include "rewards/core/EmptyRewardInstance.h"
#include "rewards/generators/ARewardGenerator.h"

namespace Cogfront
{

// The base is built before the members and gets availabilityFunc as an lvalue, so the function is
// still whole when the last initializer moves it into _availabilityFunc.
OfferDefinition::OfferDefinition(std::string offerID, Engine::Ptr<Vesk::UniversalOffers::PricingData> pricingData,
                                 GeneratorPtr rewardGenerator, Engine::Ptr<Cogfront::ClaimMetaData> claimMetaData,
                                 Engine::Ptr<OfferVisualBundle> visualBundle, Engine::Ptr<OfferDynamicData> dynamicData,
                                 AvailabilityFunction availabilityFunc)
    : ABaseOfferDefinition(std::move(offerID), std::move(pricingData), availabilityFunc),
      _RewardGenerator(std::move(rewardGenerator)), _ClaimMetaData(std::move(claimMetaData)),
      _VisualBundle(std::move(visualBundle)), _DynamicData(std::move(dynamicData)),
      _availabilityFunc(std::move(availabilityFunc))
{
}

IOffer::LocalizedStringPtr OfferDefinition::NameLocalized() const
{
    // A missing bundle and a bundle without a name both end in the undefined text, so callers get
    // the same answer for either.
    return _VisualBundle && _VisualBundle->NameLocalized() ? _VisualBundle->NameLocalized()
                                                           : Vesk::Localization::LocalizedString::UNDEFINED();
}

IOffer::LocalizedStringPtr OfferDefinition::DescriptionLocalized() const
{
    return _VisualBundle && _VisualBundle->DescriptionLocalized() ? _VisualBundle->DescriptionLocalized()
                                                                  : Vesk::Localization::LocalizedString::UNDEFINED();
}

Engine::Ptr<Engine::Sprite> OfferDefinition::Icon() const { return _VisualBundle ? _VisualBundle->Icon() : nullptr; }

Vesk::Purchasing::ProductID OfferDefinition::AdditionalProductID() const
{
    return _VisualBundle ? _VisualBundle->AdditionalProductID() : Vesk::Purchasing::ProductID::UNDEFINED;
}

std::optional<std::string> OfferDefinition::DurationTimerID() const
{
    // nullopt means there is no dynamic data. Data whose timer ID is empty still gives a filled
    // optional holding an empty string, so callers have to test for both.
    if (!_DynamicData)
        return std::nullopt;
    return _DynamicData->DurationTimerID();
}

OfferDecoratorList OfferDefinition::Decorators() const
{
    return _VisualBundle ? _VisualBundle->Decorators() : OfferDecoratorList();
}

LocalizationParamList OfferDefinition::LocalizationParameters() const
{
    return _VisualBundle ? _VisualBundle->LocalizationParameters() : LocalizationParamList();
}

bool OfferDefinition::TryGenerateReward(RewardPtr& reward, bool simplify, const GeneratorContextPtr& context)
{
    if (!_RewardGenerator)
    {
        // Clears the caller's pointer, so a reward left there from an earlier call is not mistaken
        // for this offer's.
        reward = nullptr;
        return false;
    }
    return _RewardGenerator->TryGenerateReward(reward, simplify, context);
}

IOffer::RewardPtr OfferDefinition::GenerateReward(bool simplify, const GeneratorContextPtr& context)
{
    // Unlike TryGenerateReward, which reports false and null here, this gives callers an object
    // they can use without a null check.
    if (!_RewardGenerator)
        return Engine::MakeObject<Vesk::Rewards::EmptyRewardInstance>();
    return _RewardGenerator->GenerateReward(simplify, context);
}

} // namespace Cogfront
