/*
 * Ties a button's click to the support service while the component is enabled. OnEnable adds a
 * weakly bound callback, OnDisable takes it off, and OnClicked looks the service up afresh on each
 * click.
 */
#include "meta/support/HelpshiftButton.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "meta/support/HelpshiftManager.h"
#include "platform/ui/Button.h"

void HelpshiftButton::OnEnable()
{
    if (!Engine::IsAlive(m_Button))
        return;
    _onClicked = Engine::Signal<>::Callback::BindWeak(SharedAs<HelpshiftButton>(), &HelpshiftButton::OnClicked);
    m_Button->onClick().AddListener(_onClicked);
    // SetButton may swap m_Button while enabled, so OnDisable needs the button that actually got
    // the listener.
    _subscribedButton = m_Button;
}

void HelpshiftButton::OnDisable()
{
    if (const auto button = _subscribedButton.lock())
        button->onClick().RemoveListener(_onClicked);
    _subscribedButton.reset();
}

void HelpshiftButton::OnClicked()
{
    if (const auto support = Vesk::Core::GlobalManager::AGame::Service<HelpshiftManager>(); Engine::IsAlive(support))
        support->ShowConversation();
    else
        VDEBUG_LOG_WARNING(Vesk::Core::LogHeader::For<HelpshiftButton>() + "No support service: nothing opened");
}
