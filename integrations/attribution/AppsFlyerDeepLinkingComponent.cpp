/*
 * Joins one process-wide link slot with one process-wide listener signal, whichever is filled
 * first. Storing a link tells nobody: it leaves the slot through DispatchLinkActivated or through
 * the next listener added. A newer link replaces one still waiting.
 */
#include "integrations/attribution/AppsFlyerDeepLinkingComponent.h"

#include <utility>

namespace Vesk::External::AppsFlyer
{

namespace
{
AppsFlyerDeepLinkingComponent::LinkActivatedEvent& LinkActivated()
{
    static AppsFlyerDeepLinkingComponent::LinkActivatedEvent event;
    return event;
}

std::optional<DeepLinking::DeepLinkData>& PendingLink()
{
    static std::optional<DeepLinking::DeepLinkData> link;
    return link;
}
} // namespace

void AppsFlyerDeepLinkingComponent::AddLinkActivated(const LinkActivatedEvent::Callback& listener)
{
    LinkActivated().AddListener(listener);
    // The slot is emptied before the call, and only the new listener gets the link, not those
    // added earlier.
    if (std::optional<DeepLinking::DeepLinkData> link = std::exchange(PendingLink(), std::nullopt))
        listener(*link);
}

void AppsFlyerDeepLinkingComponent::RemoveLinkActivated(const LinkActivatedEvent::Callback& listener)
{
    LinkActivated().RemoveListener(listener);
}

void AppsFlyerDeepLinkingComponent::DispatchLinkActivated()
{
    if (!PendingLink() || !LinkActivated().HasListeners())
        return;
    // Taken out of the slot before dispatching, so a link that a listener stores meanwhile is kept
    // for later.
    const DeepLinking::DeepLinkData link = *std::exchange(PendingLink(), std::nullopt);
    LinkActivated().Dispatch(link);
}

const std::optional<DeepLinking::DeepLinkData>& AppsFlyerDeepLinkingComponent::LastDeepLink() { return PendingLink(); }

void AppsFlyerDeepLinkingComponent::SetLastDeepLink(std::optional<DeepLinking::DeepLinkData> link)
{
    PendingLink() = std::move(link);
}

void AppsFlyerDeepLinkingComponent::ResetStaticState()
{
    LinkActivated().RemoveAllListeners();
    PendingLink().reset();
}

} // namespace Vesk::External::AppsFlyer
