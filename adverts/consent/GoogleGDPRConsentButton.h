#pragma once

#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Vesk::Consent
{

/// The settings button that reopens the consent platform's privacy options; it shows as disabled while the platform
/// says they are not needed, but stays clickable.
class GoogleGDPRConsentButton : public Engine::MonoBehaviour
{
public:
    /// Scene references bound by the button's template; either may be left out.
    Engine::Weak<Engine::Button> m_Button;
    /// Its state true shows the button as disabled.
    Engine::Weak<StateControls::Toggle::AToggleableBehaviour> m_DisableToggle;

    /// Shows the button as disabled or not by the platform's privacy-options requirement (always disabled in the
    /// editor).
    void UpdateDisabledState();

protected:
    /// Listens to the button, then updates the disabled state.
    void Start() override;
    /// Stops listening to the button.
    void OnDestroy() override;

private:
    void OnClicked();

    Engine::Signal<>::Callback _onClick = Engine::Signal<>::Callback::Bind(this, &GoogleGDPRConsentButton::OnClicked);
};

} // namespace Vesk::Consent
