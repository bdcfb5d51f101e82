/*
 * Passes a button's clicks on to the rate service, listening from Awake until OnDestroy.
 */
#include "integrations/rateapp/ManualRateAppButton.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "integrations/rateapp/IRateAppManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace Vesk::RateApp
{

void ManualRateAppButton::Awake()
{
    // A button set beforehand wins; otherwise the one on the same object is taken, and with
    // neither the component stays idle.
    if (_button == nullptr)
        _button = gameObject()->GetComponent<Engine::Button>();
    if (Engine::IsAlive(_button))
        _button->onClick().AddListener(_onClick);
}

void ManualRateAppButton::OnDestroy()
{
    if (_button != nullptr)
        _button->onClick().RemoveListener(_onClick);
}

void ManualRateAppButton::OnClick()
{
    // Looked up at each click, so the service may register after this component woke.
    if (const auto manager = Core::GlobalManager::AGame::Service<IRateAppManager>())
        manager->OpenManualRating();
    else
        Debug::LogError("[ManualRateAppButton] IRateAppManager service not found", this);
}

} // namespace Vesk::RateApp
