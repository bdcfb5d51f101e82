#pragma once

#include <memory>
#include <string>

#include "core/loader/ALoadableServiceManager.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/support/HelpshiftSdk.h"

namespace Vesk::ExternalLinks
{
class AExternalLink;
} // namespace Vesk::ExternalLinks

/// The customer-support entry: installs the support SDK at start-up (a failure is logged and never blocks the
/// start-up) and opens its conversation, or the fallback link without an SDK.
class HelpshiftManager : public Vesk::Loader::ALoadableServiceManager<HelpshiftManager>,
                         public Engine::IAssetFieldReader
{
public:
    /// Opens the support conversation; without an installed SDK, the fallback link.
    void ShowConversation();

    void SetAppId(std::string appId) { m_AppId = std::move(appId); }
    void SetDomainName(std::string domainName) { m_DomainName = std::move(domainName); }
    void SetExternalLinkDefinition(Engine::Ptr<Vesk::ExternalLinks::AExternalLink> link)
    {
        m_ExternalLinkDefinition = std::move(link);
    }
    /// Whether an installed SDK serves the conversation.
    bool HasSdk() const { return _help != nullptr; }

    /// Reads "_AppId", "_AppIdIos", "_DomainName" and "_ExternalLinkDefinition" (a reference).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    Engine::Task<> LoadRoutine(Vesk::Loader::LoadProgressCallback progress) override;

private:
    std::shared_ptr<Engine::IHelpshiftSdk> _help;
    std::string m_AppId;
    std::string m_AppIdIos;
    std::string m_DomainName;
    Engine::Ptr<Vesk::ExternalLinks::AExternalLink> m_ExternalLinkDefinition;
    Engine::HelpshiftConfig _configMap;
};
