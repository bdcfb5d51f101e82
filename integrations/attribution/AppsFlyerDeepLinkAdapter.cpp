/*
 * Forwards links from the static AppsFlyer link event to this adapter's own DeepLinkReceived
 * signal, from Initialize until Terminate.
 */
#include "integrations/attribution/AppsFlyerDeepLinkAdapter.h"

#include "integrations/attribution/AppsFlyerManager.h"

namespace Vesk::External::AppsFlyer
{

// A link that is already waiting is delivered inside this call, so DeepLinkReceived can be
// dispatched before Initialize returns.
void AppsFlyerDeepLinkAdapter::Initialize() { AppsFlyerDeepLinkingComponent::AddLinkActivated(_onLinkActivated); }

void AppsFlyerDeepLinkAdapter::Terminate() { AppsFlyerDeepLinkingComponent::RemoveLinkActivated(_onLinkActivated); }

void AppsFlyerDeepLinkAdapter::PopulateDependencies(DependencySet& dependencies)
{
    dependencies.insert(typeid(AppsFlyerManager));
    dependencies.insert(typeid(AppsFlyerDeepLinkingComponent));
}

void AppsFlyerDeepLinkAdapter::OnLinkActivated(DeepLinking::DeepLinkData link)
{
    DeepLinkReceived.Dispatch(std::optional<DeepLinking::DeepLinkData>(std::move(link)));
}

} // namespace Vesk::External::AppsFlyer
