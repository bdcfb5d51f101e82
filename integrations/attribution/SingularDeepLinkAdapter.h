#pragma once

#include <string>

#include "integrations/deeplinking/ADeepLinkAdapter.h"
#include "platform/attribution/SingularSdk.h"

namespace Vesk::External::Singular
{

/// Links the attribution SDK resolves: their URL parameters.
class SingularDeepLinkAdapter final : public DeepLinking::ADeepLinkAdapter, public Engine::ISingularLinkHandler
{
public:
    /// The SDK holds the adapter only while it lives.
    ~SingularDeepLinkAdapter() override;

    /// Becomes the SDK's link handler.
    void Initialize() override;
    /// Nothing.
    void Terminate() override {}
    std::string GetDisplayName() const override { return "Singular Deep Link"; }

    void OnSingularLinkResolved(const Engine::SingularLinkParams& link) override;

    /// One resolved link as a log line: deferred flag, deep link, passthrough and parameters.
    static std::string PrintLinkData(const Engine::SingularLinkParams& link);

private:
    bool _handling = false;
};

} // namespace Vesk::External::Singular
