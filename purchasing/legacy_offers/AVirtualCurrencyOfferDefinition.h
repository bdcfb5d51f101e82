#pragma once

#include <string>

#include "purchasing/legacy_offers/AOfferDefinition.h"

namespace Vesk::Offers::Definitions
{

/// Base of the offers exchanged for an amount of a virtual currency.
class AVirtualCurrencyOfferDefinition : public AOfferDefinition, public virtual IVirtualCurrencyOfferDefinition
{
protected:
    AVirtualCurrencyOfferDefinition() = default;
    explicit AVirtualCurrencyOfferDefinition(std::string offerID) : AOfferDefinition(std::move(offerID)) {}
};

} // namespace Vesk::Offers::Definitions
