#pragma once

#include <optional>

#include "integrations/attribution/AAppsFlyerComponent.h"
#include "integrations/deeplinking/DeepLinkData.h"
#include "platform/signals/Signal.h"

namespace Vesk::External::AppsFlyer
{

/// The AppsFlyer links of the process: at most one link waits until somebody listens.
class AppsFlyerDeepLinkingComponent : public AAppsFlyerComponent
{
public:
    using LinkActivatedEvent = Engine::Signal<DeepLinking::DeepLinkData>;

    /// Adds `listener`; a waiting link goes to it at once and stops waiting.
    static void AddLinkActivated(const LinkActivatedEvent::Callback& listener);
    static void RemoveLinkActivated(const LinkActivatedEvent::Callback& listener);
    /// Hands the waiting link to the listeners, when there are any, and stops it waiting.
    static void DispatchLinkActivated();
    /// The link waiting for a listener; none when nothing waits.
    static const std::optional<DeepLinking::DeepLinkData>& LastDeepLink();
    static void SetLastDeepLink(std::optional<DeepLinking::DeepLinkData> link);
    /// No listener, no link.
    static void ResetStaticState();

    /// Completes at once.
    Engine::Task<> Initialize() override { return Engine::Task<>::CompletedTask(); }
};

} // namespace Vesk::External::AppsFlyer
