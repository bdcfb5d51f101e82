#pragma once

#include <string>

#include "purchasing/special_offers/ISpecialOfferDefinition.h"
#include "rewards/core/ARewardDefinition.h"

namespace Vesk::Rewards
{
class MultiRewardDefinition;
} // namespace Vesk::Rewards

namespace Vesk::SpecialOffers
{

/// An authored special offer whose reward is its bundle ("RewardDefinition"). The base makes no running pack: a
/// game's definition does (MakePack helps).
class SpecialOfferDefinition : public Rewards::ARewardDefinition, public ISpecialOfferDefinition
{
public:
    SpecialOfferDefinition() = default;
    SpecialOfferDefinition(std::string offerID, double hourDuration, int percentDiscount,
                           Engine::Ptr<Rewards::MultiRewardDefinition> rewardDefinition);

    const std::string& OfferID() const override { return _offerID; }
    Engine::Ptr<Localization::LocalizedString> OfferName() const override { return _offerName; }
    double HourDuration() const override { return _hourDuration; }
    int PercentDiscount() const override { return _percentDiscount; }
    bool IsAvailable() const override { return true; }
    Engine::Ptr<ISpecialOfferRewardPack> CreateSpecialOfferPack() override { return nullptr; }

    /// A new instance of the bundle, chance checks applied; null without a bundle.
    Engine::Ptr<Rewards::Interface::IRewardInstance> GetRewardInstance() override;

    /// Reads "_offerID", "_offerName", "_hourDuration", "_percentDiscount" and "RewardDefinition".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    Engine::Ptr<Rewards::MultiRewardDefinition> RewardDefinition;

protected:
    /// A pack of this offer's ID, name, hours and discount holding a new instance of the bundle.
    Engine::Ptr<ISpecialOfferRewardPack> MakePack();

    std::string _offerID;
    Engine::Ptr<Localization::LocalizedString> _offerName;
    double _hourDuration = 1.0;
    int _percentDiscount = 75;
};

} // namespace Vesk::SpecialOffers
