#pragma once

#include "purchasing/iap/ABundleRewardResolver.h"

namespace Vesk::View
{
class WindowDefinition;
} // namespace Vesk::View

namespace Vesk::Purchasing
{

/// Grants an offer's rewards through the global currency claimer: silently and then shown in the claim window
/// ("OpenClaimWindow", "ClaimWindowDefinition"), or with the claimer's own presentation. A reward that cannot be
/// claimed whole is not granted, so the purchase stays pending.
class GlobalCurrencyRewardResolver : public ABundleRewardResolver
{
public:
    using ABundleRewardResolver::ApplyReward;
    bool ApplyReward(const Engine::Ptr<Offers::Definitions::IAPOfferDefinition>& offerDefinition,
                     const Engine::Ptr<Engine::Purchasing::Product>& product) override;

    /// Reads "OpenClaimWindow" and "ClaimWindowDefinition".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    bool OpenClaimWindow = true;
    Engine::Ptr<View::WindowDefinition> ClaimWindowDefinition;
};

} // namespace Vesk::Purchasing
