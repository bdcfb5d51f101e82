/*
 * Grants rewards through one multi-reward claimer and then shows the outcome, as a queued window
 * or as a fly-in from a position. The meta data chooses the path. Both paths first check that the
 * service has loaded and that a claim-all demand can be met, then claim into a fresh context and
 * send the claimed signal. That context carries what is still to be shown. Claims are refused
 * until LoadRoutine has run, and windows are handed to the global sequencer, not opened on the
 * spot.
 */
#include "gameplay/claiming/GlobalRewardClaimer.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "currency/model/ICurrencyManager.h"
#include "gameplay/navigation/WindowSequenceAction.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/math/Vector3.h"
#include "platform/render/Screen.h"
#include "progression/sequences/IGlobalSequencer.h"
#include "rewards/generators/ARewardGenerator.h"

namespace Cogfront
{
namespace
{

using Vesk::Core::GlobalManager::AGame;

} // namespace

// Also false, with an error logged, while the service has not loaded.
bool GlobalRewardClaimer::CanBeFullyClaimed(const RewardPtr& reward)
{
    return RequireLoaded() && _multiRewardSilentClaimer->IsFullyClaimable(reward);
}

bool GlobalRewardClaimer::TryClaim(const RewardPtr& reward,
                                   const Engine::Ptr<Vesk::Rewards::Interface::IClaimMetaData>& claimMetaData,
                                   bool requireClaimAll)
{
    auto metaData = std::dynamic_pointer_cast<ClaimMetaData>(claimMetaData);
    // Null meta data, or meta data of another class, falls back to the defaults: no window and no
    // source position, which means a fly-in from the screen centre.
    if (!metaData)
        metaData = Engine::MakeObject<ClaimMetaData>();
    if (metaData->OpenWindow())
        return TryClaimWithWindow(reward, metaData, requireClaimAll);
    return TryClaim(reward, metaData->SourcePosition(), requireClaimAll);
}

bool GlobalRewardClaimer::TryClaim(const RewardPtr& reward, const VisualSourcePosition& sourcePosition,
                                   bool requireClaimAll)
{
    if (!RequireLoaded() || RefusesClaimAll(reward, requireClaimAll))
        return false;
    ContextPtr context = Engine::MakeObject<Vesk::Rewards::ClaimResultContext>();
    const bool result = _multiRewardSilentClaimer->TryClaim(reward, context);
    // The signal goes out for failed and partial claims too, so listeners must look at the result
    // flag. A claim refused above sends none. Listeners run before the fly-in starts, when the
    // grant has already been made.
    _rewardClaimedSignal.Dispatch(reward, result, context);
    PerformVisualClaim(context, sourcePosition);
    return result;
}

bool GlobalRewardClaimer::TryClaimSilently(const RewardPtr& reward, ContextPtr& claimResultContext,
                                           bool requireClaimAll)
{
    // Cleared first, so null tells the caller that the claim was refused outright. A claim that
    // was tried but failed still hands back its context.
    claimResultContext = nullptr;
    if (!RequireLoaded() || RefusesClaimAll(reward, requireClaimAll))
        return false;
    ContextPtr context = Engine::MakeObject<Vesk::Rewards::ClaimResultContext>();
    const bool result = _multiRewardSilentClaimer->TryClaim(reward, context);
    _rewardClaimedSignal.Dispatch(reward, result, context);
    // Handed over after the signal, so listeners should use the context they are given, not the
    // caller's variable.
    claimResultContext = std::move(context);
    return result;
}

bool GlobalRewardClaimer::TryClaimWithWindow(const RewardPtr& reward, const Engine::Ptr<ClaimMetaData>& metaData,
                                             bool requireClaimAll)
{
    ContextPtr context;
    const bool result = TryClaimSilently(reward, context, requireClaimAll);
    // The window opens even when the claim was refused; its context is then null, and the window
    // has to cope with that.
    const auto windowContext = Engine::MakeObject<ClaimWindowContext>(reward, context, metaData);
    if (metaData && metaData->ClaimWindowBehavior() == Cogfront::ClaimWindowBehavior::ShowSimpleClaimSummary)
        OpenSimpleOverlayClaimWindow(windowContext);
    else
        OpenClaimWindow(windowContext);
    return result;
}

// A null context is ignored, so the outcome of a refused silent claim can be passed in unchecked.
void GlobalRewardClaimer::PerformVisualClaim(const ContextPtr& claimResultContext,
                                             const Engine::Ptr<Engine::Transform>& sourceRoot)
{
    if (claimResultContext)
        claimResultContext->PerformVisualClaim(sourceRoot);
}

void GlobalRewardClaimer::PerformVisualClaim(const ContextPtr& claimResultContext,
                                             const VisualSourcePosition& sourcePosition)
{
    if (!claimResultContext)
        return;
    if (!sourcePosition.IsValid())
    {
        // Without a usable source the fly-in starts at the screen centre: on a 1920 by 1080 screen
        // that is (960, 540, 0).
        claimResultContext->PerformVisualClaim(Engine::Vector3(static_cast<float>(Engine::Screen::width()) * 0.5f,
                                                               static_cast<float>(Engine::Screen::height()) * 0.5f,
                                                               0.0f));
        return;
    }
    // A fixed screen position wins over a transform; the transform is used only when there is no
    // such position.
    if (sourcePosition.SourceScreenPosition())
        claimResultContext->PerformVisualClaim(*sourcePosition.SourceScreenPosition());
    else
        claimResultContext->PerformVisualClaim(sourcePosition.SourceTransform());
}

void GlobalRewardClaimer::OpenClaimWindow(
    const Engine::Ptr<Vesk::Rewards::Interface::IClaimWindowContext>& windowContext)
{
    AppendWindow(m_ClaimWindow, windowContext);
}

void GlobalRewardClaimer::OpenSimpleOverlayClaimWindow(
    const Engine::Ptr<Vesk::Rewards::Interface::IClaimWindowContext>& windowContext)
{
    AppendWindow(m_SimpleOverlayClaimWindow, windowContext);
}

void GlobalRewardClaimer::DebugClaim(const Engine::Ptr<Vesk::Rewards::Generators::ARewardGenerator>& rewardGenerator,
                                     const Engine::Ptr<ClaimMetaData>& metaData)
{
    if (!rewardGenerator)
        return;
    DebugClaim(rewardGenerator->GenerateReward(true, nullptr), metaData);
}

void GlobalRewardClaimer::DebugClaim(const RewardPtr& reward, const Engine::Ptr<ClaimMetaData>& metaData)
{
    if (!reward)
        return;
    // The claim runs on a copy, so the reward passed in is not the one that gets claimed and can
    // be used for another debug claim.
    TryClaim(reward->GetCopy(false), metaData, true);
}

// Adds a registration under the concrete class to what the base does, so game code can look up
// this type directly. UnregisterService has to mirror both steps.
void GlobalRewardClaimer::RegisterService()
{
    ALoadableServiceManager::RegisterService();
    AGame::RegisterService<GlobalRewardClaimer>(SharedAs<GlobalRewardClaimer>());
}

void GlobalRewardClaimer::UnregisterService()
{
    ALoadableServiceManager::UnregisterService();
    AGame::UnregisterService<GlobalRewardClaimer>(SharedAs<GlobalRewardClaimer>());
}

void GlobalRewardClaimer::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_ClaimWindow", m_ClaimWindow);
    context.ReadReference(fields, "_SimpleOverlayClaimWindow", m_SimpleOverlayClaimWindow);
    // Read in place, into the list the claimers are kept in: releasing the asset resets them there.
    if (!m_Claimers)
        m_Claimers = std::make_shared<Vesk::Rewards::RewardClaimerList>();
    context.ReadPolymorphicList(fields, "_Claimers", *m_Claimers);
}

Engine::Task<> GlobalRewardClaimer::LoadRoutine(Vesk::Loader::LoadProgressCallback /*progress*/)
{
    // The list is still missing if no fields were read; an empty one lets loading finish.
    if (!m_Claimers)
        m_Claimers = std::make_shared<Vesk::Rewards::RewardClaimerList>();
    // Empty entries are skipped here but stay in the list that the multi-reward claimer receives.
    for (const auto& claimer : *m_Claimers)
        if (claimer)
            claimer->Initialize();
    // Made last on purpose: its existence is what RequireLoaded takes as loaded, so claims stay
    // refused until the single claimers have been initialized.
    _multiRewardSilentClaimer = Engine::MakeObject<Vesk::Rewards::MultiRewardClaimer>(m_Claimers);
    co_return;
}

void GlobalRewardClaimer::PopulateDependencies(DependencySet& dependencies)
{
    // The base's dependencies are kept and the currency manager is added to them.
    ALoadableServiceManager::PopulateDependencies(dependencies);
    dependencies.insert(typeid(Vesk::CurrencySystem::ICurrencyManager));
}

bool GlobalRewardClaimer::RequireLoaded() const
{
    if (_multiRewardSilentClaimer)
        return true;
    VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<GlobalRewardClaimer>() + "Claimed before the service has loaded");
    return false;
}

// True means the claim must stop. It uses the multi-reward claimer without a null check, so
// callers run RequireLoaded first and rely on || to skip this call when that fails. Without
// requireClaimAll nothing is checked, and a partial claim may go ahead.
bool GlobalRewardClaimer::RefusesClaimAll(const RewardPtr& reward, bool requireClaimAll) const
{
    if (!requireClaimAll || _multiRewardSilentClaimer->IsFullyClaimable(reward))
        return false;
    VDEBUG_LOG_ERROR("[GlobalClaimer] Unable to claim entire reward!");
    return true;
}

void GlobalRewardClaimer::AppendWindow(
    const Engine::Ptr<Vesk::View::WindowDefinition>& window,
    const Engine::Ptr<Vesk::Rewards::Interface::IClaimWindowContext>& windowContext) const
{
    const auto sequencer = AGame::Service<Vesk::SequenceActions::IGlobalSequencer>();
    // Without a sequencer the window is dropped and not tried again; whatever the claim granted
    // stays granted.
    if (!sequencer)
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<GlobalRewardClaimer>() +
                         "No global sequencer - claim window not opened");
        return;
    }
    // The context is wrapped as a pointer to the interface, not to ClaimWindowContext, so code
    // unpacking it should ask for the interface type.
    sequencer->Append(Engine::MakeObject<WindowSequenceAction>(window, Engine::Any(windowContext)));
}

} // namespace Cogfront
