#pragma once

#include <string>

#include "data/serialization/JsonDescriptionFwd.h"
#include "purchasing/special_offers/ISpecialOfferRewardPack.h"

namespace Vesk::SpecialOffers
{

/// A running special offer with its bundle; saved with the offer's record while it runs, without the bundle, which
/// the manager makes again from the offer's definition when the record is read back.
class SpecialOfferRewardPack : public Engine::Object, public ISpecialOfferRewardPack
{
public:
    SpecialOfferRewardPack() = default;
    SpecialOfferRewardPack(std::string offerID, Engine::Ptr<Localization::LocalizedString> name, double hourDuration,
                           int percentDiscount);

    const std::string& OfferID() const override { return _offerID; }
    Engine::Ptr<Localization::LocalizedString> OfferName() const override { return _offerName; }
    double HourDuration() const override { return _hourDuration; }
    int PercentDiscount() const override { return _percentDiscount; }
    Engine::Ptr<Rewards::Interface::IRewardInstance> RewardInstance() const override { return _rewardInstance; }
    void SetRewardInstance(Engine::Ptr<Rewards::Interface::IRewardInstance> reward)
    {
        _rewardInstance = std::move(reward);
    }

    /// Claims the whole bundle silently into the wallets and opens the manager's claim window with the currencies
    /// to animate; false (logged) without the currency services or when the bundle cannot be claimed whole.
    bool GrantContent() override;
    /// The offer's purchase count, one less within 90 seconds of its last purchase (that purchase is still being
    /// shown).
    int GetNumTimesBought() const;
    bool IsConditionsMet() const { return true; }

    static void DescribeJson(Serialization::JsonDescription<SpecialOfferRewardPack>& json);

private:
    std::string _offerID;
    Engine::Ptr<Localization::LocalizedString> _offerName;
    double _hourDuration = 1.0;
    int _percentDiscount = 75;
    Engine::Ptr<Rewards::Interface::IRewardInstance> _rewardInstance;
};

} // namespace Vesk::SpecialOffers
