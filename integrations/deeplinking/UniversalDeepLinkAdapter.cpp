/*
 * Passes links from the platform's receiver on to the listeners of DeepLinkReceived. Initialize
 * subscribes and Terminate unsubscribes the same stored callback, both only when the adapter works
 * in this environment.
 */
#include "integrations/deeplinking/UniversalDeepLinkAdapter.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/runtime/Application.h"

namespace Vesk::DeepLinking
{

// Without the editor-only flag the adapter works everywhere; with it, only where isEditor is true.
bool UniversalDeepLinkAdapter::Works() const { return !m_EditorOnly || Engine::Application::isEditor(); }

void UniversalDeepLinkAdapter::Initialize()
{
    if (Works())
        Engine::DeepLinkReceiver::LinkActivated().AddListener(_onLinkActivated);
}

void UniversalDeepLinkAdapter::Terminate()
{
    if (Works())
        Engine::DeepLinkReceiver::LinkActivated().RemoveListener(_onLinkActivated);
}

void UniversalDeepLinkAdapter::OnLinkActivated(Engine::LinkActivation activation)
{
    DeepLinkReceived.Dispatch(std::optional<DeepLinkData>(std::move(activation.QueryString)));
}

void UniversalDeepLinkAdapter::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_EditorOnly", m_EditorOnly);
}

} // namespace Vesk::DeepLinking
