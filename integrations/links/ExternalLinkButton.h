#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Vesk::ExternalLinks
{

class AExternalLink;

/// Opens its link when its button is clicked.
class ExternalLinkButton : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    const Engine::Ptr<AExternalLink>& ExternalLinkDefinition() const { return m_ExternalLinkDefinition; }
    void SetExternalLinkDefinition(Engine::Ptr<AExternalLink> definition)
    {
        m_ExternalLinkDefinition = std::move(definition);
    }
    /// The button of this object, looked up on first use; null without one.
    Engine::Ptr<Engine::Button> Button();
    /// Opens the link; nothing without one.
    void OnClick();

    /// Reads "_ExternalLinkDefinition" (a reference).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ptr<AExternalLink> m_ExternalLinkDefinition;
    Engine::Weak<Engine::Button> _button;
    Engine::Weak<Engine::Button> _subscribedButton;
    Engine::Signal<>::Callback _onClick = Engine::Signal<>::Callback::Bind(this, &ExternalLinkButton::OnClick);
};

} // namespace Vesk::ExternalLinks
