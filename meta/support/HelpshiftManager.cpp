/*
 * Installs the support SDK during loading and decides, on each request, between its conversation
 * and a fallback link. The shared state is _help: non-null after LoadRoutine means the SDK is in
 * use, null sends ShowConversation to the link.
 */
#include "meta/support/HelpshiftManager.h"

#include <exception>
#include <string>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "integrations/links/AExternalLink.h"
#include "platform/assets/AssetLoadContext.h"

Engine::Task<> HelpshiftManager::LoadRoutine(Vesk::Loader::LoadProgressCallback progress)
{
    static_cast<void>(progress);
    try
    {
        _help = Engine::HelpshiftSdk::Instance();
        // Having no SDK instance is not treated as an error: nothing is logged, and _help stays
        // null, which selects the link.
        if (_help != nullptr)
        {
            // The same map is handed over again by ShowConversation, so it is kept as a member.
            _configMap.clear();
            _help->Install(m_AppId, m_DomainName, _configMap);
            _help->AttachDefaultEventsListener();
            _help->AttachDefaultProactiveConfigCollector();
            VDEBUG_LOG_WARNING("Helpshift installed! appId:" + m_AppId);
        }
    }
    catch (const std::exception& error)
    {
        // An SDK that did not install cannot open the conversation: the button falls back to the link.
        _help = nullptr;
        VDEBUG_LOG_ERROR("Error initializing HelpshiftSdk: " + std::string(error.what()));
    }
    co_return;
}

void HelpshiftManager::ShowConversation()
{
    if (_help != nullptr)
    {
        _help->ShowConversation(_configMap);
        return;
    }
    // Reached only without an SDK; with no link either, the request ends in a warning.
    if (m_ExternalLinkDefinition == nullptr)
    {
        VDEBUG_LOG_WARNING(Vesk::Core::LogHeader::For<HelpshiftManager>() +
                           "No support SDK and no fallback link: nothing to open");
        return;
    }
    m_ExternalLinkDefinition->Open();
}

void HelpshiftManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_AppId", m_AppId);
    context.Read(fields, "_AppIdIos", m_AppIdIos);
    context.Read(fields, "_DomainName", m_DomainName);
    context.ReadReference(fields, "_ExternalLinkDefinition", m_ExternalLinkDefinition);
}
