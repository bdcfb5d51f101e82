#pragma once

#include <string>

#include "integrations/attribution/AppsFlyerDeepLinkingComponent.h"
#include "integrations/deeplinking/ADeepLinkAdapter.h"

namespace Vesk::External::AppsFlyer
{

/// Links of the AppsFlyer integration (none arrive in this game).
class AppsFlyerDeepLinkAdapter final : public DeepLinking::ADeepLinkAdapter
{
public:
    void Initialize() override;
    void Terminate() override;
    std::string GetDisplayName() const override { return "AppsFlyer Deep Link"; }
    /// The AppsFlyer manager and its deep-linking part.
    void PopulateDependencies(DependencySet& dependencies) override;

private:
    void OnLinkActivated(DeepLinking::DeepLinkData link);

    AppsFlyerDeepLinkingComponent::LinkActivatedEvent::Callback _onLinkActivated =
        AppsFlyerDeepLinkingComponent::LinkActivatedEvent::Callback::Bind(this,
                                                                          &AppsFlyerDeepLinkAdapter::OnLinkActivated);
};

} // namespace Vesk::External::AppsFlyer
