/*
 * Displays an already credited reward and, on a click, asks the claimer for the visual part of the
 * claim. The context arrives in PrepareToOpenWindow and is read again through Context() in
 * OnClaimClicked.
 */
#include "meta/offerwall/OfferWallClaimWindowController.h"

#include "platform/diagnostics/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "rewards/claiming/IGlobalRewardClaimer.h"
#include "rewards/currency/CurrencyRewardsExtensionMethods.h"
#include "rewards/displays/RewardInstanceDisplays.h"

namespace Cogfront::Entities::OfferWall
{

// Bound once and kept as a member, so OnDestroy removes the very callback that Awake added.
OfferWallClaimWindowController::OfferWallClaimWindowController()
    : _onClaimClicked(Engine::Signal<>::Callback::Bind(this, &OfferWallClaimWindowController::OnClaimClicked))
{
}

OfferWallClaimWindowController::~OfferWallClaimWindowController() = default;

void OfferWallClaimWindowController::Awake()
{
    WindowController::Awake();
    if (m_ClaimButton)
        m_ClaimButton->onClick().AddListener(_onClaimClicked);
}

void OfferWallClaimWindowController::OnDestroy()
{
    if (m_ClaimButton)
        m_ClaimButton->onClick().RemoveListener(_onClaimClicked);
    WindowController::OnDestroy();
}

void OfferWallClaimWindowController::PrepareToOpenWindow(const Engine::Ptr<OfferWallClaimContext>& context)
{
    WindowController::PrepareToOpenWindow(context);
    // A missing claimer is accepted here; the click then skips the fly-in.
    if (!context || !context->Reward())
        throw Engine::ArgumentException("Context or reward instance is null!", "context");
    if (m_RewardDisplayController)
    {
        // Clears the earlier content before the new reward is set.
        m_RewardDisplayController->CleanDisplay();
        m_RewardDisplayController->SetRewardInstance(
            Vesk::Rewards::CurrencyRewards::CurrencyRewardsExtensionMethods::FlattenAndSimplifyCurrencies(
                context->Reward()));
    }
}

void OfferWallClaimWindowController::OnClaimClicked()
{
    const auto& context = Context();
    if (context && context->Claimer() && m_ClaimButton)
        context->Claimer()->PerformVisualClaim(context->ClaimResultContext(),
                                               Vesk::Rewards::VisualSourcePosition(m_ClaimButton->transform()));
    // Stands outside the check, so the window closes even when no fly-in could be played.
    CloseWindow(Engine::Any(true));
}

} // namespace Cogfront::Entities::OfferWall
