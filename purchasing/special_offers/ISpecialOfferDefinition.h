#pragma once

#include <string>

#include "platform/object/Object.h"
#include "purchasing/special_offers/ISpecialOfferRewardPack.h"

namespace Vesk::Localization
{
class LocalizedString;
} // namespace Vesk::Localization

namespace Vesk::SpecialOffers
{

/// An authored special offer: its ID is also the store product ID it is bought under.
class ISpecialOfferDefinition
{
public:
    virtual ~ISpecialOfferDefinition() = default;
    virtual const std::string& OfferID() const = 0;
    virtual Engine::Ptr<Localization::LocalizedString> OfferName() const = 0;
    virtual double HourDuration() const = 0;
    virtual int PercentDiscount() const = 0;
    virtual bool IsAvailable() const = 0;
    /// A new running pack of this offer, or null when the definition makes none.
    virtual Engine::Ptr<ISpecialOfferRewardPack> CreateSpecialOfferPack() = 0;
};

} // namespace Vesk::SpecialOffers
