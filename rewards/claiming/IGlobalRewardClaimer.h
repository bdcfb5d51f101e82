#pragma once

#include "core/services/IService.h"
#include "platform/object/Object.h"
#include "rewards/claiming/IClaimMetaData.h"
#include "rewards/claiming/IClaimWindowContext.h"
#include "rewards/core/IRewardInstance.h"
#include "rewards/core/VisualSourcePosition.h"

namespace Vesk::Rewards
{
class ClaimResultContext;
} // namespace Vesk::Rewards

namespace Vesk::Rewards::Interface
{

/// The service every reward of the game is claimed through: it grants first and shows afterwards, silently, with a
/// fly-in at once, or behind a claim window, as the claim's meta data asks.
class IGlobalRewardClaimer : public Core::IService
{
public:
    /// Whether the claimers can grant the whole reward.
    virtual bool CanBeFullyClaimed(const Engine::Ptr<IRewardInstance>& reward) = 0;
    /// Grants the reward and shows it as the meta data says (none: a fly-in from the centre of the screen); with
    /// requireClaimAll a reward that cannot be granted whole is refused before anything is granted.
    virtual bool TryClaim(const Engine::Ptr<IRewardInstance>& reward, const Engine::Ptr<IClaimMetaData>& claimMetaData,
                          bool requireClaimAll) = 0;
    /// Grants the reward and hands out what is still to be shown (null when refused).
    virtual bool TryClaimSilently(const Engine::Ptr<IRewardInstance>& reward,
                                  Engine::Ptr<ClaimResultContext>& claimResultContext, bool requireClaimAll) = 0;
    /// Shows a claim from the source position (an invalid one: the centre of the screen).
    virtual void PerformVisualClaim(const Engine::Ptr<ClaimResultContext>& claimResultContext,
                                    const VisualSourcePosition& sourcePosition) = 0;
    /// Queues the claim window with the context behind everything the global sequence plays already.
    virtual void OpenClaimWindow(const Engine::Ptr<IClaimWindowContext>& windowContext) = 0;
};

} // namespace Vesk::Rewards::Interface
