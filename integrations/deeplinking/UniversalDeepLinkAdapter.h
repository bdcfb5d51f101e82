#pragma once

#include "integrations/deeplinking/ADeepLinkAdapter.h"
#include "platform/deeplink/DeepLinkReceiver.h"

namespace Vesk::DeepLinking
{

/// Links opened through the platform's deep-link receiver: their query's keys and values.
class UniversalDeepLinkAdapter final : public ADeepLinkAdapter
{
public:
    /// Works only inside the editor when set (so never here).
    void SetEditorOnly(bool value) { m_EditorOnly = value; }
    void Initialize() override;
    void Terminate() override;
    std::string GetDisplayName() const override { return "Universal Deep Link"; }
    /// Reads "_EditorOnly".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    bool Works() const;
    void OnLinkActivated(Engine::LinkActivation activation);

    bool m_EditorOnly = false;
    Engine::Signal<Engine::LinkActivation>::Callback _onLinkActivated =
        Engine::Signal<Engine::LinkActivation>::Callback::Bind(this, &UniversalDeepLinkAdapter::OnLinkActivated);
};

} // namespace Vesk::DeepLinking
