#pragma once

#include <functional>
#include <optional>
#include <string>

#include "gameplay/claiming/ClaimMetaData.h"
#include "meta/offers/OfferDynamicData.h"
#include "meta/offers/OfferVisualBundle.h"
#include "purchasing/offers/IBaseOffer.h"
#include "rewards/generators/IRewardGeneratorContext.h"

namespace Vesk::Rewards::Generators
{
class ARewardGenerator;
} // namespace Vesk::Rewards::Generators

namespace Cogfront
{

/// An offer of the game: what it gives, how it is claimed and how it looks.
class IOffer : public Vesk::UniversalOffers::IBaseOffer
{
public:
    using RewardPtr = Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance>;
    using GeneratorContextPtr = Engine::Ptr<Vesk::Rewards::Generators::IRewardGeneratorContext>;
    using LocalizedStringPtr = Engine::Ptr<Vesk::Localization::LocalizedString>;

    virtual Engine::Ptr<Cogfront::ClaimMetaData> ClaimMetaData() const = 0;
    virtual LocalizedStringPtr NameLocalized() const = 0;
    virtual LocalizedStringPtr DescriptionLocalized() const = 0;
    virtual Engine::Ptr<Engine::Sprite> Icon() const = 0;
    /// The timer that limits the offer; none when nothing does.
    virtual std::optional<std::string> DurationTimerID() const = 0;
    virtual OfferDecoratorList Decorators() const = 0;
    virtual LocalizationParamList LocalizationParameters() const = 0;
    virtual Engine::Ptr<OfferVisualBundle> VisualBundle() const = 0;
    virtual Engine::Ptr<OfferDynamicData> DynamicData() const = 0;
    virtual std::function<bool()> AvailabilityFunc() const = 0;
    virtual bool TryGenerateReward(RewardPtr& reward, bool simplify, const GeneratorContextPtr& context) = 0;
    virtual RewardPtr GenerateReward(bool simplify, const GeneratorContextPtr& context) = 0;
};

/// An offer definition: an offer that generates its reward from a generator.
class IOfferDefinition : public IOffer
{
public:
    virtual Engine::Ptr<Vesk::Rewards::Generators::ARewardGenerator> RewardGenerator() const = 0;
};

} // namespace Cogfront
