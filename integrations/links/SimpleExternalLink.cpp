/*
 * Opens a link through the entry for the running platform, with a default address behind it.
 * Loading fills the entries and then checks them for platforms listed more than once, which only
 * yields a warning and leaves the entries in place. Opening picks one entry by platform, tries its
 * app address, then its web address, and goes to the default when neither opened. The order of the
 * entries matters, because the lookup stops at the first match.
 */
#include "integrations/links/SimpleExternalLink.h"

#include <algorithm>

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::ExternalLinks
{

// With the switch off, the short circuit skips OpenAppLink altogether; with it on, its result
// decides whether TryOpen goes on to the web address.
bool SimpleExternalLink::PlatformLink::TryOpenAppLink() const { return m_TryAppLink && OpenAppLink(m_AppLink); }

bool SimpleExternalLink::PlatformLink::TryOpenLink() const
{
    if (!m_TryLink)
        return false;
    // The outcome of OpenURL is not looked at: a switched-on entry counts as opened, which keeps
    // Open from going on to the default address.
    Engine::Application::OpenURL(m_Link);
    return true;
}

bool SimpleExternalLink::PlatformLink::ContainsPlatform(Engine::RuntimePlatform platform) const
{
    return std::find(m_Platforms.begin(), m_Platforms.end(), platform) != m_Platforms.end();
}

void SimpleExternalLink::PlatformLink::Read(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_TryLink", m_TryLink);
    context.Read(fields, "_Link", m_Link);
    context.Read(fields, "_TryAppLink", m_TryAppLink);
    context.Read(fields, "_AppLink", m_AppLink);
    std::vector<int32_t> platforms;
    if (context.Read(fields, "_Platforms", platforms))
    {
        // Cleared only after a successful read, so the earlier platforms stay when Read returns
        // false, and a second read replaces the list instead of adding to it.
        m_Platforms.clear();
        for (int32_t platform : platforms)
            m_Platforms.push_back(static_cast<Engine::RuntimePlatform>(platform));
    }
}

bool SimpleExternalLink::TryGetPlatformLink(Engine::RuntimePlatform platform, const PlatformLink*& platformLink) const
{
    for (const PlatformLink& entry : m_PlatformLinkOverrides)
        if (entry.ContainsPlatform(platform))
        {
            // Points into m_PlatformLinkOverrides, so the result holds only until that list is
            // changed or replaced.
            platformLink = &entry;
            return true;
        }
    platformLink = nullptr;
    return false;
}

void SimpleExternalLink::Open()
{
    const PlatformLink* platformLink = nullptr;
    // Only the first matching entry gets a try. If it opens nothing, later entries for the same
    // platform are passed over and the default address opens.
    if (TryGetPlatformLink(Engine::Application::platform(), platformLink) && platformLink->TryOpen())
        return;
    Engine::Application::OpenURL(m_DefaultLink);
}

bool SimpleExternalLink::ValidateOverrides(const std::vector<PlatformLink>* platformOverrides,
                                           std::string& errorMessage, MessageType& messageType) const
{
    errorMessage.clear();
    messageType = MessageType::None;
    if (platformOverrides == nullptr)
        return true;
    std::vector<Engine::RuntimePlatform> seen;
    std::vector<Engine::RuntimePlatform> repeated;
    for (const PlatformLink& entry : m_PlatformLinkOverrides)
        for (Engine::RuntimePlatform platform : entry.Platforms())
        {
            // Two lists keep a repeated platform from being named twice: 11, 8, 11, 8, 11 leaves
            // both seen and repeated as {11, 8}.
            if (std::find(seen.begin(), seen.end(), platform) == seen.end())
                seen.push_back(platform);
            else if (std::find(repeated.begin(), repeated.end(), platform) == repeated.end())
                repeated.push_back(platform);
        }
    if (repeated.empty())
        return true;
    std::string names;
    for (Engine::RuntimePlatform platform : repeated)
        names += (names.empty() ? "" : ", ") + Engine::RuntimePlatformName(platform);
    messageType = MessageType::Warning;
    errorMessage = "There are multiple links for the same platform: [" + names + "]";
    return false;
}

void SimpleExternalLink::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AExternalLink::ReadFields(fields, context);
    context.Read(fields, "_DefaultLink", m_DefaultLink);
    std::vector<PlatformLink> overrides;
    if (context.ReadArray(fields, "_PlatformLinkOverrides", [&overrides, &context](const Engine::Json& element, int) {
            PlatformLink entry;
            entry.Read(element, context);
            overrides.push_back(std::move(entry));
        }))
        m_PlatformLinkOverrides = std::move(overrides);
    std::string message;
    MessageType type = MessageType::None;
    if (!ValidateOverrides(&m_PlatformLinkOverrides, message, type))
        context.Warning("_PlatformLinkOverrides", message);
}

} // namespace Vesk::ExternalLinks
