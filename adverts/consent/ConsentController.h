#pragma once

#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Vesk::Consent
{

/// A consent dialog: accept, reject and continue buttons; the player's answer is raised once, then the dialog's
/// object is destroyed.
class ConsentController : public Engine::MonoBehaviour
{
public:
    /// The buttons (scene references, bound by the dialog's template); all three are required when it is created.
    Engine::Weak<Engine::Button> m_AcceptButton;
    Engine::Weak<Engine::Button> m_RejectButton;
    Engine::Weak<Engine::Button> m_ContinueButton;

    /// The player's answer: true for accept, false for reject or continue.
    Engine::Signal<bool>& OnConsentResult() { return _onConsentResult; }

    /// Whether it was created with its three buttons and listens to them.
    bool IsListening() const { return _listening; }

    /// Shows the accept button only.
    void SetAcceptOnlyMode();
    /// Shows the continue button only.
    void SetContinueOnlyMode();

protected:
    /// Checks the buttons, shows accept and reject, hides continue and listens to the clicks.
    void Awake() override;
    /// Stops listening to the buttons and drops the answer's listeners.
    void OnDestroy() override;

private:
    void OnAcceptClicked() { Answer(true); }
    void OnRejectClicked() { Answer(false); }
    void Answer(bool accepted);

    Engine::Signal<bool> _onConsentResult;
    Engine::Signal<>::Callback _onAccept = Engine::Signal<>::Callback::Bind(this, &ConsentController::OnAcceptClicked);
    Engine::Signal<>::Callback _onReject = Engine::Signal<>::Callback::Bind(this, &ConsentController::OnRejectClicked);
    bool _answered = false;
    bool _listening = false;
};

} // namespace Vesk::Consent
