/*
 * Turns a button click into a floating message: Awake subscribes to the button, OnClick looks up
 * the messages service and picks the big or small kind, and OnDestroy unsubscribes. Without the
 * service a click does nothing.
 */
#include "meta/messages/SpawnMessageButton.h"

#include <string>

#include "core/globalmanager/AGame.h"
#include "meta/messages/MessagesManager.h"
#include "platform/ui/Button.h"
#include "presentation/localization/LocalizedString.h"

namespace Cogfront
{

namespace
{
// An unset text becomes an empty string, so the message still appears.
std::string TextOf(const Engine::Ptr<Vesk::Localization::LocalizedString>& text)
{
    return text != nullptr ? text->ToString() : std::string();
}
} // namespace

SpawnMessageButton::SpawnMessageButton()
    : _onClick(Engine::Signal<>::Callback::Bind(this, &SpawnMessageButton::OnClick))
{
}

SpawnMessageButton::~SpawnMessageButton() = default;

void SpawnMessageButton::Awake()
{
    if (const auto button = m_Button.lock(); Engine::IsAlive(button))
        button->onClick().AddListener(_onClick);
}

void SpawnMessageButton::OnDestroy()
{
    // Unlike Awake, this does not ask IsAlive: the callback is bound to this object, so it must
    // come off any button that can still be reached.
    if (const auto button = m_Button.lock())
        button->onClick().RemoveListener(_onClick);
}

void SpawnMessageButton::OnClick()
{
    Engine::Ptr<MessagesManager> messages;
    if (!Vesk::Core::GlobalManager::AGame::TryGetService(messages))
        return;
    const Engine::Color white(1.0f, 1.0f, 1.0f, 1.0f);
    const std::string title = TextOf(m_Title);
    if (m_ShowDescription)
        messages->SpawnHintMessageBig(title, TextOf(m_Description), white, nullptr, 0.0f, 1.0f);
    else
        messages->SpawnHintPopupMessage(title, white, transform(), nullptr, 0.0f, 1.0f);
}

} // namespace Cogfront
