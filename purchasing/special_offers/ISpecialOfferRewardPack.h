#pragma once

#include <string>

#include "platform/object/Object.h"
#include "rewards/core/IRewardInstance.h"

namespace Vesk::Localization
{
class LocalizedString;
} // namespace Vesk::Localization

namespace Vesk::SpecialOffers
{

/// One special offer as it runs: the offer's ID (also its store product ID), name, hours, discount and bundle.
class ISpecialOfferRewardPack
{
public:
    virtual ~ISpecialOfferRewardPack() = default;
    virtual const std::string& OfferID() const = 0;
    virtual Engine::Ptr<Localization::LocalizedString> OfferName() const = 0;
    virtual double HourDuration() const = 0;
    virtual int PercentDiscount() const = 0;
    /// Grants the bundle; false (logged) when it cannot be granted whole.
    virtual bool GrantContent() = 0;
    virtual Engine::Ptr<Rewards::Interface::IRewardInstance> RewardInstance() const = 0;
};

} // namespace Vesk::SpecialOffers
