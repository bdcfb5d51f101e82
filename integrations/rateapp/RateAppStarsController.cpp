/*
 * Runs a star window from show to answer. OnShow attaches a listener to the live star buttons, a
 * click goes through SetRating, and confirm or decline ends in the virtual OnRateCompleted, which
 * subclasses extend. Stars and listeners are matched by index, so the star list has to stay the
 * same between OnShow and OnHide.
 */
#include "integrations/rateapp/RateAppStarsController.h"

#include "integrations/rateapp/IRateAppManager.h"
#include "integrations/rateapp/RateAppEvents.h"
#include "integrations/rateapp/RateStarController.h"
#include "platform/ui/Button.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Vesk::RateApp
{

void RateAppStarsController::OnShow()
{
    ARateAppController::OnShow();
    _starListeners.clear();
    for (size_t i = 0; i < m_Stars.size(); ++i)
    {
        const int rating = static_cast<int>(i) + 1;
        // Stored even when the star has no live button, so that index i in OnHide still belongs to
        // star i. Index 0 gives rating 1.
        _starListeners.push_back(Engine::Signal<>::Callback([this, rating] { OnStarClicked(rating); }));
        if (Engine::IsAlive(m_Stars[i]) && Engine::IsAlive(m_Stars[i]->Button()))
            m_Stars[i]->Button()->onClick().AddListener(_starListeners.back());
    }
    SetConfirmState(false);
    // Clears the pick of an earlier showing: all live stars go off and confirm is locked.
    SetRating(0);
}

void RateAppStarsController::OnHide()
{
    for (size_t i = 0; i < m_Stars.size() && i < _starListeners.size(); ++i)
        if (m_Stars[i] != nullptr && m_Stars[i]->Button() != nullptr)
            m_Stars[i]->Button()->onClick().RemoveListener(_starListeners[i]);
    _starListeners.clear();
    ARateAppController::OnHide();
}

void RateAppStarsController::SetRating(int rating)
{
    _currentRating = rating;
    for (size_t i = 0; i < m_Stars.size(); ++i)
        if (Engine::IsAlive(m_Stars[i]))
            m_Stars[i]->SetState(static_cast<int>(i) < rating);
    // Without a star a confirm would record a rating of 0 and mark the player as rated.
    if (Engine::IsAlive(m_ConfirmButton))
        m_ConfirmButton->SetInteractable(rating > 0);
}

void RateAppStarsController::OnStarClicked(int rating)
{
    SetRating(rating);
    SetConfirmState(true);
}

void RateAppStarsController::SetConfirmState(bool on)
{
    if (Engine::IsAlive(m_ConfirmButtonState))
        m_ConfirmButtonState->SetState(on);
}

void RateAppStarsController::OnRateClicked()
{
    if (_currentRating <= 0)
        return;
    // The copy gives both calls below the same rating, even if something run by CompleteRateFlow
    // changes _currentRating.
    const int rating = _currentRating;
    if (const auto manager = RateAppManager())
        manager->CompleteRateFlow(rating, nullptr);
    OnRateCompleted(rating);
}

void RateAppStarsController::OnDeclineClicked()
{
    ARateAppController::OnDeclineClicked();
    OnRateCompleted(std::nullopt);
}

void RateAppStarsController::OnRateCompleted(std::optional<int> rating) { RatingCompleted.Dispatch(rating); }

// The base dispatches RatingCompleted first, so its listeners get the answer before the window is
// told to close.
void WindowRateAppStarsController::OnRateCompleted(std::optional<int> rating)
{
    RateAppStarsController::OnRateCompleted(rating);
    CloseWindow(false, Engine::Any(RateAppWindowResult{rating}));
}

} // namespace Vesk::RateApp
