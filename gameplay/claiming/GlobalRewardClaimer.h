#pragma once

#include "core/loader/ALoadableServiceManager.h"
#include "gameplay/claiming/ClaimMetaData.h"
#include "gameplay/claiming/ClaimWindowContext.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/signals/Signal.h"
#include "rewards/claiming/IGlobalRewardClaimer.h"
#include "rewards/core/ClaimResultContext.h"
#include "rewards/core/MultiRewardClaimer.h"
#include "view/windows/WindowDefinition.h"

namespace Vesk::Rewards::Generators
{
class ARewardGenerator;
} // namespace Vesk::Rewards::Generators

namespace Cogfront
{

/// The game's reward claimer service (registered as IGlobalRewardClaimer and as itself once loaded). Its authored
/// leaf claimers ("_Claimers") grant every reward; a claim then plays its visual claim at once from a source position,
/// hands it to the caller, or queues the claim window ("_ClaimWindow", or "_SimpleOverlayClaimWindow" for the simple
/// summary) on the global sequencer, which plays it when the window closes.
class GlobalRewardClaimer
    : public Vesk::Loader::ALoadableServiceManager<Vesk::Rewards::Interface::IGlobalRewardClaimer>,
      public Vesk::Rewards::Interface::IGlobalRewardClaimer,
      public Engine::IAssetFieldReader
{
public:
    using RewardPtr = Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance>;
    using ContextPtr = Engine::Ptr<Vesk::Rewards::ClaimResultContext>;
    using VisualSourcePosition = Vesk::Rewards::VisualSourcePosition;
    /// The reward, whether it was granted, and what is still to be shown of it.
    using RewardClaimedSignalType = Engine::Signal<RewardPtr, bool, ContextPtr>;

    /// "_ClaimWindow", "_SimpleOverlayClaimWindow".
    Engine::Ptr<Vesk::View::WindowDefinition> m_ClaimWindow;
    Engine::Ptr<Vesk::View::WindowDefinition> m_SimpleOverlayClaimWindow;
    /// "_Claimers": the leaf claimers, tried in list order.
    Engine::Ptr<Vesk::Rewards::RewardClaimerList> m_Claimers = std::make_shared<Vesk::Rewards::RewardClaimerList>();

    /// Built at load over `m_Claimers` itself.
    const Engine::Ptr<Vesk::Rewards::MultiRewardClaimer>& MultiRewardSilentClaimer() const
    {
        return _multiRewardSilentClaimer;
    }
    void SetMultiRewardSilentClaimer(Engine::Ptr<Vesk::Rewards::MultiRewardClaimer> claimer)
    {
        _multiRewardSilentClaimer = std::move(claimer);
    }
    RewardClaimedSignalType& RewardClaimedSignal() { return _rewardClaimedSignal; }

    bool CanBeFullyClaimed(const RewardPtr& reward) override;
    /// A `ClaimMetaData` with the window on claims with the window; any other meta data (none too) claims with a
    /// fly-in from its source position.
    bool TryClaim(const RewardPtr& reward, const Engine::Ptr<Vesk::Rewards::Interface::IClaimMetaData>& claimMetaData,
                  bool requireClaimAll) override;
    /// The fly-in path: grants, signals, then plays the visual claim from the position (also after a partial grant).
    /// A claim-all that cannot be granted whole logs "[GlobalClaimer] Unable to claim entire reward!" and answers false
    /// with nothing granted, signalled or shown.
    bool TryClaim(const RewardPtr& reward, const VisualSourcePosition& sourcePosition, bool requireClaimAll);
    /// Grants and signals; the context is handed out (null when refused as above).
    bool TryClaimSilently(const RewardPtr& reward, ContextPtr& claimResultContext, bool requireClaimAll) override;
    /// The window path: grants silently, then queues the window with the reward and its context (null when refused:
    /// the window is queued all the same).
    bool TryClaimWithWindow(const RewardPtr& reward, const Engine::Ptr<ClaimMetaData>& metaData, bool requireClaimAll);

    /// Plays the context from the transform.
    void PerformVisualClaim(const ContextPtr& claimResultContext, const Engine::Ptr<Engine::Transform>& sourceRoot);
    /// Plays the context from the position's screen point or transform; an invalid one plays from the centre of the
    /// screen. A null context is ignored.
    void PerformVisualClaim(const ContextPtr& claimResultContext, const VisualSourcePosition& sourcePosition) override;

    /// Appends a window step of `_ClaimWindow` with the context to the global sequencer.
    void OpenClaimWindow(const Engine::Ptr<Vesk::Rewards::Interface::IClaimWindowContext>& windowContext) override;
    /// The same with `_SimpleOverlayClaimWindow`.
    void OpenSimpleOverlayClaimWindow(const Engine::Ptr<Vesk::Rewards::Interface::IClaimWindowContext>& windowContext);

    /// Claims a simplified reward of the generator (no generator context) as `DebugClaim` of a reward does.
    void DebugClaim(const Engine::Ptr<Vesk::Rewards::Generators::ARewardGenerator>& rewardGenerator,
                    const Engine::Ptr<ClaimMetaData>& metaData);
    /// Claims a shallow copy of the reward, whole.
    void DebugClaim(const RewardPtr& reward, const Engine::Ptr<ClaimMetaData>& metaData);

    /// Also under GlobalRewardClaimer.
    void RegisterService() override;
    void UnregisterService() override;

    /// Reads "_ClaimWindow", "_SimpleOverlayClaimWindow" and "_Claimers" (inline claimers of any claimer class).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Initializes every claimer in list order (a throw ends the load with it), then builds the multi claimer.
    Engine::Task<> LoadRoutine(Vesk::Loader::LoadProgressCallback progress) override;
    /// Also the currency manager.
    void PopulateDependencies(DependencySet& dependencies) override;

private:
    // Logs and answers false before the load built the multi claimer.
    bool RequireLoaded() const;
    // Fails a claim-all the claimers cannot grant whole (logged).
    bool RefusesClaimAll(const RewardPtr& reward, bool requireClaimAll) const;
    void AppendWindow(const Engine::Ptr<Vesk::View::WindowDefinition>& window,
                      const Engine::Ptr<Vesk::Rewards::Interface::IClaimWindowContext>& windowContext) const;

    Engine::Ptr<Vesk::Rewards::MultiRewardClaimer> _multiRewardSilentClaimer;
    RewardClaimedSignalType _rewardClaimedSignal;
};

} // namespace Cogfront
