/*
 * Opens the platform's privacy options on a click and mirrors in a toggle whether they are needed.
 * The state is read from the platform at the start and again after each form, since the form may
 * change it. The platform's answer is moved to the main thread before the toggle is touched.
 */
#include "adverts/consent/GoogleGDPRConsentButton.h"

#include <optional>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/utilities/EditorHelper.h"
#include "platform/consent/ConsentPlatform.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/object/TypeName.h"
#include "platform/ui/Button.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Vesk::Consent
{

namespace
{

bool PrivacyButtonDisabled()
{
    // Returns before the platform is asked, so the editor's result does not depend on its status.
    if (Core::Utils::EditorHelper::IsEditor())
        return true;
    switch (Engine::ConsentPlatform::Current().GetPrivacyOptionsRequirementStatus())
    {
    // Unknown counts as possibly needed, so the button is not shown as disabled until the platform
    // says NotRequired.
    case Engine::PrivacyOptionsRequirementStatus::Unknown:
    case Engine::PrivacyOptionsRequirementStatus::Required:
        return false;
    case Engine::PrivacyOptionsRequirementStatus::NotRequired:
        return true;
    }
    throw Engine::ArgumentOutOfRangeException("Unexpected privacy options requirement status", "status");
}

} // namespace

void GoogleGDPRConsentButton::Start()
{
    if (Engine::Ptr<Engine::Button> button = m_Button.lock(); Engine::IsAlive(button))
        button->onClick().AddListener(_onClick);
    UpdateDisabledState();
}

void GoogleGDPRConsentButton::OnDestroy()
{
    if (Engine::Ptr<Engine::Button> button = m_Button.lock())
        button->onClick().RemoveListener(_onClick);
}

void GoogleGDPRConsentButton::UpdateDisabledState()
{
    bool disabled = PrivacyButtonDisabled();
    if (auto toggle = m_DisableToggle.lock(); Engine::IsAlive(toggle))
        toggle->SetState(disabled);
}

void GoogleGDPRConsentButton::OnClicked()
{
    // Weak, because the button may be destroyed while the form is open; the answer then changes
    // nothing here.
    Engine::Weak<GoogleGDPRConsentButton> weakSelf =
        std::static_pointer_cast<GoogleGDPRConsentButton>(shared_from_this());
    // The platform may answer on any thread.
    Engine::ConsentPlatform::Current().ShowPrivacyOptionsForm(
        [weakSelf](std::optional<Engine::ConsentFormError> error) {
            if (error)
                VDEBUG_LOG_ERROR(Engine::TypeName<GoogleGDPRConsentButton>() +
                                 " Error showing privacy options form with error: " + error->Message);
            // Runs after an error as well as after a success, so the toggle follows the platform's
            // status in both cases.
            Core::GlobalManager::AGame::CallOnMainThread([weakSelf] {
                if (auto self = weakSelf.lock(); Engine::IsAlive(self))
                    self->UpdateDisabledState();
            });
        });
}

} // namespace Vesk::Consent
