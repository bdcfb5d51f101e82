/*
 * Connects a UI button to an authored link. Awake subscribes to the button on the same object, a
 * click opens the referenced link, and OnDestroy takes the subscription back.
 */
#include "integrations/links/ExternalLinkButton.h"

#include "core/logging/Debug.h"
#include "integrations/links/AExternalLink.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace Vesk::ExternalLinks
{

Engine::Ptr<Engine::Button> ExternalLinkButton::Button()
{
    // The cached handle is weak: when it is empty or its button is gone, the component is looked
    // up again.
    auto button = _button.lock();
    if (button == nullptr)
    {
        button = gameObject()->GetComponent<Engine::Button>();
        _button = button;
    }
    return button;
}

void ExternalLinkButton::OnClick()
{
    if (m_ExternalLinkDefinition == nullptr)
    {
        Debug::LogError("[ExternalLinkButton] No link to open", this);
        return;
    }
    m_ExternalLinkDefinition->Open();
}

void ExternalLinkButton::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_ExternalLinkDefinition", m_ExternalLinkDefinition);
}

void ExternalLinkButton::Awake()
{
    if (const auto button = Button(); Engine::IsAlive(button))
    {
        button->onClick().AddListener(_onClick);
        // Kept apart from the lookup cache, so OnDestroy removes the listener from the very button
        // that got it; if that button is already gone, nothing is done.
        _subscribedButton = button;
    }
}

void ExternalLinkButton::OnDestroy()
{
    if (const auto button = _subscribedButton.lock())
        button->onClick().RemoveListener(_onClick);
}

} // namespace Vesk::ExternalLinks
