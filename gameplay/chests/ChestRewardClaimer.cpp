/*
 * Opens a chest reward by rolling its contents and granting them through the global claimer within
 * the same call. The grant is silent; the contents, their own claim context and the chest's visual
 * travel in a context part for a window shown later. Chests among the contents can come back into
 * TryClaim, so a static depth counter shared by the claimers bounds the nesting.
 */
#include "gameplay/chests/ChestRewardClaimer.h"

#include <string>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "gameplay/claiming/DelayedWindowClaimResultContextPart.h"
#include "rewards/claiming/IGlobalRewardClaimer.h"
#include "rewards/core/ClaimResultContext.h"

namespace Cogfront
{
namespace
{

// Counts one chest opening for as long as it runs.
class ChestOpeningScope
{
public:
    explicit ChestOpeningScope(int& depth) : _depth(depth) { ++_depth; }
    ~ChestOpeningScope() { --_depth; }
    // A copy would lower the shared counter a second time without having raised it.
    ChestOpeningScope(const ChestOpeningScope&) = delete;
    ChestOpeningScope& operator=(const ChestOpeningScope&) = delete;

private:
    int& _depth;
};

std::string ChestName(const ChestRewardInstance& chest)
{
    return chest.ChestDefinition() ? chest.ChestDefinition()->UniqueID() : std::string("<none>");
}

} // namespace

bool ChestRewardClaimer::TryClaim(const Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance>& rewardInstance,
                                  Engine::Ptr<Vesk::Rewards::ClaimResultContext>& resultContext)
{
    Engine::Ptr<ChestRewardInstance> chest;
    // The cast comes first because it fills chest; IsClaimed is reached only when it succeeds.
    if (!TryCastToTargetInstance(rewardInstance, chest) || chest->IsClaimed())
        return false;
    if (!chest->ChestDefinition())
    {
        VDEBUG_LOG_ERROR("[ChestClaimer] Chest without a definition - not opened");
        return false;
    }
    // A chest whose contents can hold the same chest again would otherwise open chests without end.
    if (_openingDepth >= MAX_CLAIM_DEPTH)
    {
        VDEBUG_LOG_ERROR("[ChestClaimer] Chest '" + ChestName(*chest) + "' lies deeper than " +
                         std::to_string(MAX_CLAIM_DEPTH) + " chests inside one another - not opened");
        return false;
    }
    const auto claimer = Vesk::Core::GlobalManager::AGame::Service<Vesk::Rewards::Interface::IGlobalRewardClaimer>();
    if (!claimer)
    {
        VDEBUG_LOG_ERROR("[ChestClaimer] No global reward claimer - chest '" + ChestName(*chest) + "' not opened");
        return false;
    }

    const auto contents = chest->ChestDefinition()->GenerateReward();
    // Asked before anything is granted, so a refusal leaves the chest unclaimed. A later attempt
    // rolls new contents.
    if (!claimer->CanBeFullyClaimed(contents))
    {
        VDEBUG_LOG_ERROR("[ChestClaimer] Unable to claim all rewards");
        return false;
    }
    Engine::Ptr<Vesk::Rewards::ClaimResultContext> contentsContext;
    bool result = false;
    {
        // Covers just the grant, the step where nested chests are opened, and its destructor
        // lowers the depth even if the grant throws. The outermost chest is checked at depth 0 and
        // the eighth at 7; a ninth finds 8 and is refused.
        const ChestOpeningScope opening(_openingDepth);
        result = claimer->TryClaimSilently(contents, contentsContext, true);
    }
    const auto metaData = Engine::MakeObject<ClaimMetaData>(chest->ChestDefinition()->ChestVisual());
    // Without a result context the contents are still granted, but no window part is left for
    // them.
    if (resultContext)
        resultContext->AddContextPart(Engine::MakeObject<DelayedWindowClaimResultContextPart>(
            Engine::MakeObject<ClaimWindowContext>(contents, contentsContext, metaData)));
    // Set whatever the grant returned, so a chest whose contents were granted only in part cannot
    // be opened again for a second roll.
    chest->SetIsClaimed(true);
    return result;
}

} // namespace Cogfront
