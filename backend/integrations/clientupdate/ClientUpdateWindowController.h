#pragma once

#include <memory>

#include "backend/integrations/clientupdate/ClientUpdateManager.h"
#include "core/versiondisplay/GameVersionDisplay.h"
#include "platform/ui/Button.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"
#include "view/windows/WindowController.h"

namespace Vesk::ClientUpdate
{

/// The update window: the running version and the one to update to; in its required form the update button opens
/// the store and the window stays, in its recommended form the player may ignore it.
class ClientUpdateWindowController : public View::WindowController<std::shared_ptr<ClientUpdateContext>>
{
public:
    /// Either display may be missing.
    Engine::Ptr<Core::Versions::Display::GameVersionDisplay> m_NewVersionDisplay;
    Engine::Ptr<Core::Versions::Display::GameVersionDisplay> m_CurrentVersionDisplay;
    Engine::Ptr<Engine::Button> m_IgnoreButton;
    Engine::Ptr<Engine::Button> m_UpdateButton;
    /// On in the required form.
    Engine::Ptr<StateControls::Toggle::AToggleableBehaviour> m_UpdateRequiredToggle;

    /// Whether the opening context requires the update.
    bool UpdateRequired() const { return _updateRequired; }
    /// Closes the window with the result true.
    void OnIgnoreClicked();
    /// Runs the context's update callback; closes the window with the result false unless the update is required.
    void OnUpdateClicked();

protected:
    void PrepareToOpenWindow(const std::shared_ptr<ClientUpdateContext>& context) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void HookButtons();
    Engine::Button::ButtonClickedEvent::Callback IgnoreClicked()
    {
        return Engine::Button::ButtonClickedEvent::Callback::Bind(this, &ClientUpdateWindowController::OnIgnoreClicked);
    }
    Engine::Button::ButtonClickedEvent::Callback UpdateClicked()
    {
        return Engine::Button::ButtonClickedEvent::Callback::Bind(this, &ClientUpdateWindowController::OnUpdateClicked);
    }

    bool _updateRequired = false;
};

} // namespace Vesk::ClientUpdate
