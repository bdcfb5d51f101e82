#pragma once

#include <string>

#include "adverts/offer_wall/AOfferWallManager.h"
#include "platform/signals/Signal.h"

namespace Vesk::View
{
class ViewIdentifier;
class WindowDefinition;
} // namespace Vesk::View

namespace Cogfront::Entities::OfferWall
{

/// The game's offer wall: new credit is claimed silently, confirmed to the framework and shown in the claim window;
/// fresh totals are asked for each time the authored view shows.
class OfferWallManager : public Vesk::Adverts::OfferWallUtils::AOfferWallManager
{
public:
    OfferWallManager();
    ~OfferWallManager() override;

    Engine::Ptr<Vesk::View::WindowDefinition> m_ClaimWindow;
    Engine::Ptr<Vesk::View::ViewIdentifier> m_ViewIdentifier;

    /// Credits the reward (whole, silently), confirms it and opens the claim window; a reward of nothing, a missing
    /// claimer or a failed claim is logged and nothing else happens.
    void ClaimReward(const RewardPtr& rewardInstance, const std::string& customWalletID);
    /// Follows the view's visibility: becoming visible asks the advert service for a currency update.
    void SetActive(bool state);

    /// Also reads "_ClaimWindow" and "_ViewIdentifier" (references).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnRewardReceived(const RewardPtr& rewardInstance, const std::string& customWalletID) override;

private:
    Engine::Signal<bool>::Callback _setActive;
    bool _listening = false;
};

} // namespace Cogfront::Entities::OfferWall
