#pragma once

#include <utility>

#include "platform/object/Object.h"

namespace Vesk::Rewards
{
class ClaimResultContext;
} // namespace Vesk::Rewards

namespace Vesk::Rewards::Interface
{
class IGlobalRewardClaimer;
class IRewardInstance;
} // namespace Vesk::Rewards::Interface

namespace Cogfront::Entities::OfferWall
{

/// What the claim window shows and plays: the credited reward, the claimer that credited it and the after-effects of
/// that silent claim.
class OfferWallClaimContext : public Engine::Object
{
public:
    OfferWallClaimContext(Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance> reward,
                          Engine::Ptr<Vesk::Rewards::Interface::IGlobalRewardClaimer> claimer,
                          Engine::Ptr<Vesk::Rewards::ClaimResultContext> claimResultContext)
        : _reward(std::move(reward)), _claimer(std::move(claimer)), _claimResultContext(std::move(claimResultContext))
    {
    }

    const Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance>& Reward() const { return _reward; }
    const Engine::Ptr<Vesk::Rewards::Interface::IGlobalRewardClaimer>& Claimer() const { return _claimer; }
    const Engine::Ptr<Vesk::Rewards::ClaimResultContext>& ClaimResultContext() const { return _claimResultContext; }

private:
    Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance> _reward;
    Engine::Ptr<Vesk::Rewards::Interface::IGlobalRewardClaimer> _claimer;
    Engine::Ptr<Vesk::Rewards::ClaimResultContext> _claimResultContext;
};

} // namespace Cogfront::Entities::OfferWall
