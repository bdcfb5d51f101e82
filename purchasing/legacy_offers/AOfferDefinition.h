#pragma once

#include <string>

#include "currency/model/ICurrencyAmount.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "purchasing/legacy_offers/IOfferDefinition.h"

namespace Vesk::CurrencySystem
{
class ABaseCurrencyDefinition;
} // namespace Vesk::CurrencySystem

namespace Vesk::Offers::Definitions
{

/// Base of the offer records held in generator assets: the id ("ID", required) and the reward ("RewDef", an inline
/// reward definition).
class AOfferDefinition : public Engine::Object, public virtual IOfferDefinition, public Engine::IAssetFieldReader
{
public:
    const std::string& OfferID() const override { return _offerID; }
    Engine::Ptr<Rewards::Interface::IRewardDefinition> RewardDefinition() const override { return _rewardDefinition; }
    void SetRewardDefinition(Engine::Ptr<Rewards::Interface::IRewardDefinition> rewardDefinition) override
    {
        _rewardDefinition = std::move(rewardDefinition);
    }
    bool IsValid() const override { return true; }

    /// The offer's instance (an empty reward when it cannot be made).
    Engine::Ptr<Rewards::Interface::IRewardInstance> CreateReward(bool noConditionalCheck) override;
    bool TryCreateReward(Engine::Ptr<Rewards::Interface::IRewardInstance>& rewardInstance) override;
    /// An `OfferInstance` of the id and the reward definition's `CreateReward`; without a reward definition it wraps
    /// none.
    Engine::Ptr<OfferInstance> CreateOfferInstance(bool noConditionalCheck) override;
    bool TryCreateOfferInstance(Engine::Ptr<OfferInstance>& offerInstance) override;

    /// The comparison amount of the first currency reward of `currencyDefinition` in the reward (one level deep);
    /// false with none when there is no such reward.
    bool TryGetRewardWithDefinition(const Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>& currencyDefinition,
                                    Engine::Ptr<CurrencySystem::ICurrencyAmount<>>& amount) const;
    /// The same over the currency rewards whose amounts are of number type T.
    template <class T>
    bool TryGetRewardWithDefinition(const Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>& currencyDefinition,
                                    Engine::Ptr<CurrencySystem::ICurrencyAmount<T>>& amount) const
    {
        Engine::Ptr<CurrencySystem::ICurrencyAmount<>> found;
        amount =
            FindRewardAmount(currencyDefinition, &found,
                             [](const CurrencySystem::ICurrencyAmount<>& candidate) {
                                 return dynamic_cast<const CurrencySystem::ICurrencyAmount<T>*>(&candidate) != nullptr;
                             })
                ? std::dynamic_pointer_cast<CurrencySystem::ICurrencyAmount<T>>(found)
                : nullptr;
        return amount != nullptr;
    }

    /// Reads "ID" (a missing or empty one is an error naming the entry; the offer is then left out by its generator)
    /// and "RewDef".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    AOfferDefinition() = default;
    explicit AOfferDefinition(std::string offerID) : _offerID(std::move(offerID)) {}

    /// The reward of an instance made now, or none.
    Engine::Ptr<Rewards::Interface::IRewardInstance> RewardOf(bool noConditionalCheck) const;

    std::string _offerID;
    Engine::Ptr<Rewards::Interface::IRewardDefinition> _rewardDefinition;

private:
    using AmountFilter = bool (*)(const CurrencySystem::ICurrencyAmount<>&);
    bool FindRewardAmount(const Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>& currencyDefinition,
                          Engine::Ptr<CurrencySystem::ICurrencyAmount<>>* amount, AmountFilter accepts) const;
};

} // namespace Vesk::Offers::Definitions
