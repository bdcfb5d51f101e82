/*
 * Ties the buttons of a rate window to the handlers of its subclass. OnShow adds the listeners and
 * OnHide removes them; a decline already removes the decline listeners before that, while the
 * confirm button stays connected until the window hides.
 */
#include "integrations/rateapp/ARateAppController.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "integrations/rateapp/IRateAppManager.h"
#include "platform/ui/Button.h"

namespace Vesk::RateApp
{

void ARateAppController::OnShow()
{
    AWindowBehaviour::OnShow();
    if (Engine::IsAlive(m_ConfirmButton))
        m_ConfirmButton->onClick().AddListener(_onRate);
    for (const auto& button : m_DeclineButtons)
        if (Engine::IsAlive(button))
            button->onClick().AddListener(_onDecline);
}

void ARateAppController::OnHide()
{
    // Checks for null only, where OnShow asks for a live button, so a button destroyed while the
    // window showed still gets its listener removed.
    if (m_ConfirmButton != nullptr)
        m_ConfirmButton->onClick().RemoveListener(_onRate);
    RemoveDeclineListeners();
    AWindowBehaviour::OnHide();
}

void ARateAppController::RemoveDeclineListeners()
{
    for (const auto& button : m_DeclineButtons)
        if (button != nullptr)
            button->onClick().RemoveListener(_onDecline);
}

void ARateAppController::OnDeclineClicked() { RemoveDeclineListeners(); }

Engine::Ptr<IRateAppManager> ARateAppController::RateAppManager()
{
    auto manager = Core::GlobalManager::AGame::Service<IRateAppManager>();
    if (manager == nullptr)
        Debug::LogError("[RateApp] IRateAppManager service not found", this);
    return manager;
}

} // namespace Vesk::RateApp
