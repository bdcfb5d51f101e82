#pragma once

#include "gameplay/claiming/ClaimMetaData.h"
#include "platform/object/Object.h"
#include "rewards/claiming/IClaimWindowContext.h"
#include "rewards/core/ClaimResultContext.h"
#include "rewards/core/IRewardInstance.h"

namespace Cogfront
{

/// What a claim window is opened with: the granted reward, what is still to be shown of its claim (null when the
/// claim was refused) and the claim's meta data.
class ClaimWindowContext : public Engine::Object, public Vesk::Rewards::Interface::IClaimWindowContext
{
public:
    ClaimWindowContext(Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance> reward,
                       Engine::Ptr<Vesk::Rewards::ClaimResultContext> claimContext,
                       Engine::Ptr<Cogfront::ClaimMetaData> metaData)
        : ClaimContext(std::move(claimContext)), m_Reward(std::move(reward)), m_MetaData(std::move(metaData))
    {
    }

    const Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance>& Reward() const { return m_Reward; }
    /// The meta data as the game's own class; `MetaData` answers the same object.
    const Engine::Ptr<Cogfront::ClaimMetaData>& TypedMetaData() const { return m_MetaData; }
    Engine::Ptr<Vesk::Rewards::Interface::IClaimMetaData> MetaData() const override { return m_MetaData; }

    /// May be null.
    Engine::Ptr<Vesk::Rewards::ClaimResultContext> ClaimContext;

private:
    Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance> m_Reward;
    Engine::Ptr<Cogfront::ClaimMetaData> m_MetaData;
};

} // namespace Cogfront
