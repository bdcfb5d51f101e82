#pragma once

#include "adverts/offer_wall/AOfferWallManager.h"

namespace Vesk::Rewards::CurrencyRewards
{
class GlobalWalletRewardClaimer;
} // namespace Vesk::Rewards::CurrencyRewards

namespace Vesk::View
{
class WindowDefinition;
} // namespace Vesk::View

namespace Vesk::Adverts::OfferWallUtils
{

/// The offer-wall service of the game: new credit is granted silently into the player's wallets, confirmed into the
/// shadow wallet and shown with the claim window, or else with the fly-in of the earned currencies.
class OfferWallManager : public AOfferWallManager
{
public:
    /// The window shown with the granted reward ("_ClaimRewardWindow"); the fly-in when none is set.
    Engine::Ptr<Vesk::View::WindowDefinition> m_ClaimRewardWindow;

    /// Grants the reward silently into the global wallet and confirms it into the shadow wallet. False, with nothing
    /// granted, without the currency claimer (logged) or when the claim fails. A failed confirmation is logged: the
    /// grant stands, but the wall's next report may count it again.
    virtual bool TryClaimReward(const RewardPtr& rewardInstance, const std::string& customWalletID);
    /// The currency claimer's silent claimer into the global wallet.
    virtual bool
    TryGetTargetWalletRewardClaimer(Engine::Ptr<Vesk::Rewards::CurrencyRewards::GlobalWalletRewardClaimer>& claimer);

    /// Also reads "_ClaimRewardWindow".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Claims the reward, then opens the claim window with it or plays the fly-in from (0, 0, 30).
    void OnRewardReceived(const RewardPtr& rewardInstance, const std::string& customWalletID) override;
};

} // namespace Vesk::Adverts::OfferWallUtils
