/*
 * Registers itself as the attribution SDK's link handler and republishes the URL parameters of
 * each resolved link through DeepLinkReceived.
 */
#include "integrations/attribution/SingularDeepLinkAdapter.h"

#include "core/logging/Debug.h"

namespace Vesk::External::Singular
{

SingularDeepLinkAdapter::~SingularDeepLinkAdapter()
{
    // Only an adapter that was initialised clears the handler, so destroying an unused one leaves
    // another's registration alone. Terminate does not unregister, which makes this the place
    // where it happens.
    if (_handling)
        Engine::SingularSdk::Current().SetSingularLinkHandler(nullptr);
}

void SingularDeepLinkAdapter::Initialize()
{
    Engine::SingularSdk::Current().SetSingularLinkHandler(this);
    _handling = true;
}

void SingularDeepLinkAdapter::OnSingularLinkResolved(const Engine::SingularLinkParams& link)
{
    VDEBUG_LOG(PrintLinkData(link));
    DeepLinkReceived.Dispatch(std::optional<DeepLinking::DeepLinkData>(link.UrlParameters));
}

std::string SingularDeepLinkAdapter::PrintLinkData(const Engine::SingularLinkParams& link)
{
    std::string text = "[SingularDeepLinkAdapter] Deeplink resolved (deferred:";
    text += link.IsDeferred ? "True" : "False";
    text += "): " + link.Deeplink + "\nPassthrough:" + link.Passthrough;
    if (!link.UrlParameters.empty())
    {
        text += "\nParameters:";
        bool first = true;
        for (const auto& [key, value] : link.UrlParameters)
        {
            // True only on the first pass, so two parameters print as [a, 1];[b, 2] with no
            // leading separator.
            if (!std::exchange(first, false))
                text += ";";
            text += "[" + key + ", " + value + "]";
        }
    }
    return text;
}

} // namespace Vesk::External::Singular
