/*
 * Turns clicks on a three-button dialog into a single yes-or-no answer. Awake resolves the
 * buttons, sets which ones show and binds the clicks; the mode setters change only what shows, so
 * they must run after Awake, which would undo their choice. Every click ends in Answer, which
 * dispatches once and destroys the dialog's object.
 */
#include "adverts/consent/ConsentController.h"

#include <string>

#include "platform/diagnostics/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/ui/Button.h"

namespace Vesk::Consent
{

namespace
{

Engine::Ptr<Engine::Button> RequiredConsentButton(const Engine::Weak<Engine::Button>& button, const std::string& name)
{
    Engine::Ptr<Engine::Button> assigned = button.lock();
    if (!Engine::IsAlive(assigned))
        throw Engine::MissingReferenceException(name + " reference missing");
    return assigned;
}

// Skips a missing button, since hiding nothing does no harm. The one button a mode leaves visible
// is looked up with RequiredConsentButton instead, because without it the player would have
// nothing to press.
void ShowConsentButton(const Engine::Weak<Engine::Button>& button, bool shown)
{
    if (Engine::Ptr<Engine::Button> assigned = button.lock(); Engine::IsAlive(assigned))
        assigned->gameObject()->SetActive(shown);
}

} // namespace

void ConsentController::Awake()
{
    // All three lookups come before any change, so a missing button throws with nothing bound and
    // _listening still false, which ConsentManager::CreateDialog checks.
    Engine::Ptr<Engine::Button> accept = RequiredConsentButton(m_AcceptButton, "AcceptButton");
    Engine::Ptr<Engine::Button> reject = RequiredConsentButton(m_RejectButton, "RejectButton");
    Engine::Ptr<Engine::Button> proceed = RequiredConsentButton(m_ContinueButton, "ContinueButton");
    accept->gameObject()->SetActive(true);
    reject->gameObject()->SetActive(true);
    proceed->gameObject()->SetActive(false);
    accept->onClick().AddListener(_onAccept);
    reject->onClick().AddListener(_onReject);
    proceed->onClick().AddListener(_onReject);
    _listening = true;
}

void ConsentController::SetAcceptOnlyMode()
{
    RequiredConsentButton(m_AcceptButton, "AcceptButton")->gameObject()->SetActive(true);
    ShowConsentButton(m_RejectButton, false);
    ShowConsentButton(m_ContinueButton, false);
}

void ConsentController::SetContinueOnlyMode()
{
    ShowConsentButton(m_AcceptButton, false);
    ShowConsentButton(m_RejectButton, false);
    RequiredConsentButton(m_ContinueButton, "ContinueButton")->gameObject()->SetActive(true);
}

void ConsentController::Answer(bool accepted)
{
    if (_answered)
        return;
    // Set before the dispatch, so a click that arrives during a listener or before the destruction
    // takes effect is dropped.
    _answered = true;
    _onConsentResult.Dispatch(accepted);
    Engine::Destroy(gameObject());
}

void ConsentController::OnDestroy()
{
    // Only the lock is tested, not IsAlive, so the callback, which is bound to this object, is
    // also removed from a dead button that something still holds.
    if (Engine::Ptr<Engine::Button> accept = m_AcceptButton.lock())
        accept->onClick().RemoveListener(_onAccept);
    if (Engine::Ptr<Engine::Button> reject = m_RejectButton.lock())
        reject->onClick().RemoveListener(_onReject);
    if (Engine::Ptr<Engine::Button> proceed = m_ContinueButton.lock())
        proceed->onClick().RemoveListener(_onReject);
    _onConsentResult.RemoveAllListeners();
}

} // namespace Vesk::Consent
