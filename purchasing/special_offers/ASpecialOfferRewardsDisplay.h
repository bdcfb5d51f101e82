#pragma once

#include "platform/scene/MonoBehaviour.h"
#include "purchasing/special_offers/ISpecialOfferRewardPack.h"

namespace Vesk::SpecialOffers::Impl
{

/// Shows the content of a special offer's pack; the game supplies the concrete display.
class ASpecialOfferRewardsDisplay : public Engine::MonoBehaviour
{
public:
    virtual void SetRewardPack(const Engine::Ptr<ISpecialOfferRewardPack>& specialOffer) = 0;
};

} // namespace Vesk::SpecialOffers::Impl
