/*
 * Loads an authored offer, reports field values that the shop could not use, and copies the offer
 * into a pack with its own reward instance. The ID read here travels with the pack and later
 * selects the store product.
 */
#include "purchasing/special_offers/SpecialOfferDefinition.h"

#include "platform/assets/AssetLoadContext.h"
#include "presentation/localization/LocalizedStringJson.h"
#include "purchasing/special_offers/SpecialOfferRewardPack.h"
#include "rewards/core/MultiRewardDefinition.h"

namespace Vesk::SpecialOffers
{

// Takes no name, so OfferName() is null until ReadFields supplies one. The discount is not checked
// here; callers must keep it in 0..99.
SpecialOfferDefinition::SpecialOfferDefinition(std::string offerID, double hourDuration, int percentDiscount,
                                               Engine::Ptr<Rewards::MultiRewardDefinition> rewardDefinition)
    : RewardDefinition(std::move(rewardDefinition)), _offerID(std::move(offerID)), _hourDuration(hourDuration),
      _percentDiscount(percentDiscount)
{
}

Engine::Ptr<Rewards::Interface::IRewardInstance> SpecialOfferDefinition::GetRewardInstance()
{
    return RewardDefinition ? RewardDefinition->CreateReward(false) : nullptr;
}

Engine::Ptr<ISpecialOfferRewardPack> SpecialOfferDefinition::MakePack()
{
    auto pack = Engine::MakeObject<SpecialOfferRewardPack>(_offerID, _offerName, _hourDuration, _percentDiscount);
    // GetRewardInstance is virtual, so a derived definition that overrides it also changes what
    // its packs hold. Without a bundle the pack's reward is null.
    pack->SetRewardInstance(GetRewardInstance());
    return pack;
}

void SpecialOfferDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    if (!context.Read(fields, "_offerID", _offerID) || _offerID.empty())
        context.NonFatalError("_offerID", "is required: it is the offer's store product ID");
    Localization::LocalizedStringJson::Read(fields, "_offerName", context, _offerName);
    context.Read(fields, "_hourDuration", _hourDuration);
    context.Read(fields, "_percentDiscount", _percentDiscount);
    // The original price divides by 100 minus the discount: 75 gives 100 / 25 = 4, while 100 would
    // divide by zero. A reported value is still kept, so the price display tests for it again.
    if (_percentDiscount < 0 || _percentDiscount >= 100)
        context.NonFatalError("_percentDiscount", "must lie in 0..99: the original price is shown only below 100");
    context.ReadPolymorphic(fields, "RewardDefinition", RewardDefinition);
}

} // namespace Vesk::SpecialOffers
