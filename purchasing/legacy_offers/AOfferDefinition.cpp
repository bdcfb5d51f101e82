/*
 * Turns an offer into reward instances and finds how much of a currency it grants. Both creation
 * paths ask the reward definition for a reward and wrap it with the offer id; the plain path
 * accepts a missing reward, while the Try path reports failure. The currency search backs both
 * public lookups, and the generators compare offers by the amount it finds.
 */
#include "purchasing/legacy_offers/AOfferDefinition.h"

#include "platform/assets/AssetLoadContext.h"
#include "purchasing/legacy_offers/OfferInstance.h"
#include "rewards/core/EmptyRewardInstance.h"
#include "rewards/core/RewardUtils.h"
#include "rewards/currency/ACurrencyRewardDefinition.h"

namespace Vesk::Offers::Definitions
{

Engine::Ptr<Rewards::Interface::IRewardInstance> AOfferDefinition::CreateReward(bool noConditionalCheck)
{
    // The call is virtual. This class's own version makes an instance even without a reward, so
    // the empty reward below is for an override that returns none.
    if (auto instance = CreateOfferInstance(noConditionalCheck))
        return instance;
    return Engine::MakeObject<Rewards::EmptyRewardInstance>();
}

bool AOfferDefinition::TryCreateReward(Engine::Ptr<Rewards::Interface::IRewardInstance>& rewardInstance)
{
    // A separate local is needed because a pointer to the interface cannot bind to the
    // OfferInstance reference parameter. It is copied out on failure too, so the caller's old
    // value does not survive.
    Engine::Ptr<OfferInstance> offerInstance;
    const bool created = TryCreateOfferInstance(offerInstance);
    rewardInstance = offerInstance;
    return created;
}

Engine::Ptr<Rewards::Interface::IRewardInstance> AOfferDefinition::RewardOf(bool noConditionalCheck) const
{
    return _rewardDefinition ? _rewardDefinition->CreateReward(noConditionalCheck) : nullptr;
}

Engine::Ptr<OfferInstance> AOfferDefinition::CreateOfferInstance(bool noConditionalCheck)
{
    return Engine::MakeObject<OfferInstance>(_offerID, RewardOf(noConditionalCheck));
}

bool AOfferDefinition::TryCreateOfferInstance(Engine::Ptr<OfferInstance>& offerInstance)
{
    // Cleared first, so that a failing return leaves the caller with none.
    offerInstance = nullptr;
    Engine::Ptr<Rewards::Interface::IRewardInstance> reward;
    if (!_rewardDefinition || !_rewardDefinition->TryCreateReward(reward))
        return false;
    offerInstance = Engine::MakeObject<OfferInstance>(_offerID, std::move(reward));
    return true;
}

bool AOfferDefinition::TryGetRewardWithDefinition(
    const Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>& currencyDefinition,
    Engine::Ptr<CurrencySystem::ICurrencyAmount<>>& amount) const
{
    return FindRewardAmount(currencyDefinition, &amount, [](const CurrencySystem::ICurrencyAmount<>&) { return true; });
}

bool AOfferDefinition::FindRewardAmount(const Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>& currencyDefinition,
                                        Engine::Ptr<CurrencySystem::ICurrencyAmount<>>* amount,
                                        AmountFilter accepts) const
{
    *amount = nullptr;
    // A null currency has to stop here: the pointer comparison below would otherwise match it with
    // a reward that has no currency.
    if (!currencyDefinition || !_rewardDefinition)
        return false;
    for (const auto& reward :
         Rewards::RewardUtils::RewardDefinitionType<Rewards::CurrencyRewards::ACurrencyRewardDefinition>(
             _rewardDefinition, 1))
    {
        // Currencies match by pointer, so two definition objects with equal contents count as
        // different.
        if (!reward || reward->CurrencyDefinition() != currencyDefinition)
            continue;
        auto compared = reward->CompareCurrencyAmount();
        // A refused amount does not end the search. With a double amount asked for, an int reward
        // of the currency followed by a double one gives the second.
        if (!compared || !accepts(*compared))
            continue;
        *amount = std::move(compared);
        return true;
    }
    return false;
}

void AOfferDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // The error does not stop the read: the reward is still read for an entry without an id.
    if (!context.Read(fields, "ID", _offerID) || _offerID.empty())
        context.NonFatalError("ID", "is required: an offer without an id is left out");
    context.ReadPolymorphic(fields, "RewDef", _rewardDefinition);
}

} // namespace Vesk::Offers::Definitions
