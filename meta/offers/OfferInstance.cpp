/*
 * Pairs an offer with a reward generated once, so that what is shown and what is given are the
 * same object. CreateInstance asks the definition for the reward and stores it; later reward calls
 * return that stored one. The remaining getters look up the definition on each call and give null
 * or an empty value when there is none.
 */
#include "meta/offers/OfferInstance.h"

namespace Cogfront
{

Engine::Ptr<OfferInstance> OfferInstance::CreateInstance(const Engine::Ptr<IOffer>& offerDefinition,
                                                         bool simplifyReward, const GeneratorContextPtr& context)
{
    // simplifyReward and context take effect here alone, as the later reward calls ignore theirs.
    // A null definition still yields an instance, with a null reward.
    RewardPtr reward = offerDefinition ? offerDefinition->GenerateReward(simplifyReward, context) : nullptr;
    return Engine::MakeObject<OfferInstance>(offerDefinition, std::move(reward));
}

Engine::Ptr<Cogfront::ClaimMetaData> OfferInstance::ClaimMetaData() const
{
    // The definition is taken once into a local, so the null check and the call use the same
    // object. The getters below follow the same pattern.
    const auto definition = OfferDefinition();
    return definition ? definition->ClaimMetaData() : nullptr;
}

IOffer::LocalizedStringPtr OfferInstance::NameLocalized() const
{
    const auto definition = OfferDefinition();
    return definition ? definition->NameLocalized() : nullptr;
}

IOffer::LocalizedStringPtr OfferInstance::DescriptionLocalized() const
{
    const auto definition = OfferDefinition();
    return definition ? definition->DescriptionLocalized() : nullptr;
}

Engine::Ptr<Engine::Sprite> OfferInstance::Icon() const
{
    const auto definition = OfferDefinition();
    return definition ? definition->Icon() : nullptr;
}

std::optional<std::string> OfferInstance::DurationTimerID() const
{
    const auto definition = OfferDefinition();
    // nullopt can mean a missing definition or one without timer data; the two cannot be told
    // apart here.
    return definition ? definition->DurationTimerID() : std::nullopt;
}

OfferDecoratorList OfferInstance::Decorators() const
{
    const auto definition = OfferDefinition();
    return definition ? definition->Decorators() : OfferDecoratorList();
}

LocalizationParamList OfferInstance::LocalizationParameters() const
{
    const auto definition = OfferDefinition();
    return definition ? definition->LocalizationParameters() : LocalizationParamList();
}

Engine::Ptr<OfferVisualBundle> OfferInstance::VisualBundle() const
{
    const auto definition = OfferDefinition();
    return definition ? definition->VisualBundle() : nullptr;
}

Engine::Ptr<OfferDynamicData> OfferInstance::DynamicData() const
{
    const auto definition = OfferDefinition();
    return definition ? definition->DynamicData() : nullptr;
}

std::function<bool()> OfferInstance::AvailabilityFunc() const
{
    const auto definition = OfferDefinition();
    // Without a definition the result is an empty std::function. Calling that throws
    // std::bad_function_call, so test it first.
    return definition ? definition->AvailabilityFunc() : nullptr;
}

bool OfferInstance::TryGenerateReward(RewardPtr& reward, bool, const GeneratorContextPtr&)
{
    // Success depends on the stored pointer alone. For an OfferDefinition without a generator,
    // CreateInstance stored an empty reward, so this returns true where the definition's own
    // TryGenerateReward returns false.
    reward = RewardInstance();
    return reward != nullptr;
}

IOffer::RewardPtr OfferInstance::GenerateReward(bool, const GeneratorContextPtr&) { return RewardInstance(); }

} // namespace Cogfront
