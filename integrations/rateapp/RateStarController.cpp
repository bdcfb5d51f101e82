/*
 * Passes a star's on or off state to its toggle and keeps no copy; without a live toggle, SetState
 * does nothing.
 */
#include "integrations/rateapp/RateStarController.h"

#include "platform/ui/Button.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Vesk::RateApp
{

bool RateStarController::State() const
{
    return Engine::IsAlive(m_EnabledStateToggle) && m_EnabledStateToggle->State();
}

void RateStarController::SetState(bool state)
{
    if (Engine::IsAlive(m_EnabledStateToggle))
        m_EnabledStateToggle->SetState(state);
}

} // namespace Vesk::RateApp
