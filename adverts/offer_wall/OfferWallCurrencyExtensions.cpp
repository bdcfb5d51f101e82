/*
 * Turns reported currency changes into reward instances and keeps no state between calls.
 * TryGetReward looks up the offer-wall service once and passes each update to
 * TryGetCurrencyRewardInstance, which translates the ID, refuses negative changes and lets
 * CreateCurrencyReward build the reward. The partial results are then joined into one reward,
 * while the return value tells whether every update made it.
 */
#include "adverts/offer_wall/OfferWallCurrencyExtensions.h"

#include <cstdint>
#include <limits>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "rewards/core/MultiRewardInstance.h"
#include "rewards/currency/CurrencyRewardsExtensionMethods.h"

namespace Vesk::Adverts::OfferWallUtils::OfferWallCurrencyExtensions
{

namespace
{
const std::string& OfferWallExtensionsHeader()
{
    static const std::string header = "[OfferWallCurrencyExtensions].ToReward - ";
    return header;
}
} // namespace

void LogUntranslated(const std::string& translator, const std::string& currencyID)
{
    VDEBUG_LOG_ERROR(OfferWallExtensionsHeader() + translator + " was unable to translate '" + currencyID +
                     "' to CurrencyDefinition");
}

IOfferWallManager::RewardPtr CreateCurrencyReward(const IOfferWallManager::DefinitionPtr& currencyDefinition,
                                                  int64_t amount)
{
    constexpr int64_t wholeMax = std::numeric_limits<int32_t>::max();
    // The cast succeeds for whole-number definitions only, so amounts of other currencies pass
    // uncut. An amount of 3000000000 becomes 2147483647 with a warning; exactly 2147483647 passes
    // without one. A null definition fails the cast, so Name() is never reached through it.
    if (amount > wholeMax && std::dynamic_pointer_cast<CurrencySystem::CurrencyDefinitionInt>(currencyDefinition))
    {
        VDEBUG_LOG_WARNING(OfferWallExtensionsHeader() + "An amount of " + std::to_string(amount) + " '" +
                           currencyDefinition->Name() +
                           "' is more than a whole-number currency holds: " + std::to_string(wholeMax) + " granted");
        amount = wholeMax;
    }
    return Vesk::Rewards::CurrencyRewards::CurrencyRewardsExtensionMethods::CreateCurrencyRewardInstance(
        currencyDefinition, amount);
}

bool TryGetCurrencyRewardInstance(const OfferWallCurrencyUpdate& update, IOfferWallManager& manager,
                                  IOfferWallManager::RewardPtr& currencyReward)
{
    // Cleared before any check, so a caller that reuses its pointer cannot take an older reward
    // for this one.
    currencyReward = nullptr;
    const IOfferWallManager::DefinitionPtr currency = manager.TranslateId(update.CurrencyID);
    if (!currency)
    {
        LogUntranslated("IOfferWallManager", update.CurrencyID);
        return false;
    }
    // Only values below zero are refused here; a change of 0 still goes on to
    // CreateCurrencyReward.
    if (update.Change < 0)
    {
        VDEBUG_LOG_ERROR(OfferWallExtensionsHeader() + "A negative change of '" + update.CurrencyID + "' (" +
                         std::to_string(update.Change) + ") is no reward");
        return false;
    }
    currencyReward = CreateCurrencyReward(currency, update.Change);
    return currencyReward != nullptr;
}

bool TryGetReward(const CurrencyUpdates& updates, IOfferWallManager::RewardPtr& rewardInstance)
{
    rewardInstance = nullptr;
    if (updates.empty())
        return false;
    Engine::Ptr<IOfferWallManager> manager;
    if (!Vesk::Core::GlobalManager::AGame::TryGetService<IOfferWallManager>(manager))
    {
        VDEBUG_LOG_ERROR(OfferWallExtensionsHeader() + "IOfferWallManager service not found");
        return false;
    }
    // A single update skips the list, so its reward is never wrapped in a multi reward.
    if (updates.size() == 1)
        return TryGetCurrencyRewardInstance(updates.front(), *manager, rewardInstance);
    Vesk::Rewards::RewardInstanceList converted;
    for (const OfferWallCurrencyUpdate& update : updates)
    {
        IOfferWallManager::RewardPtr reward;
        if (TryGetCurrencyRewardInstance(update, *manager, reward))
            converted.push_back(std::move(reward));
    }
    // False can come with a reward: of three updates with one untranslated, two are converted, and
    // the caller gets a multi reward of two together with false.
    const bool allConverted = converted.size() == updates.size();
    if (converted.size() == 1)
        rewardInstance = converted.front();
    else if (!converted.empty())
        rewardInstance = Engine::MakeObject<Vesk::Rewards::MultiRewardInstance>(converted);
    return allConverted;
}

} // namespace Vesk::Adverts::OfferWallUtils::OfferWallCurrencyExtensions
