#pragma once

#include <string>
#include <vector>

#include "integrations/links/AExternalLink.h"
#include "platform/runtime/Application.h"

namespace Vesk::ExternalLinks
{

/// A link with a default address and per-platform entries, each of which may try an app address first.
class SimpleExternalLink : public AExternalLink
{
public:
    /// The addresses of the platforms it lists.
    class PlatformLink
    {
    public:
        bool TryLink() const { return m_TryLink; }
        const std::string& Link() const { return m_Link; }
        bool TryAppLink() const { return m_TryAppLink; }
        const std::string& AppLink() const { return m_AppLink; }
        const std::vector<Engine::RuntimePlatform>& Platforms() const { return m_Platforms; }

        /// The app address when switched on; true when an app took over.
        bool TryOpenAppLink() const;
        /// The web address when switched on; true when opened.
        bool TryOpenLink() const;
        /// The app address, else the web address.
        bool TryOpen() const { return TryOpenAppLink() || TryOpenLink(); }
        bool ContainsPlatform(Engine::RuntimePlatform platform) const;

        /// Reads "_TryLink", "_Link", "_TryAppLink", "_AppLink" and "_Platforms" (platform numbers).
        void Read(const Engine::Json& fields, Engine::AssetLoadContext& context);

        bool m_TryLink = false;
        std::string m_Link;
        bool m_TryAppLink = false;
        std::string m_AppLink;
        std::vector<Engine::RuntimePlatform> m_Platforms;
    };

    /// What the editor check says about a link.
    enum class MessageType
    {
        None = 0,
        Info = 1,
        Warning = 2,
        Error = 3,
    };

    /// The running platform's first entry, when it opens something; otherwise the default address.
    void Open() override;
    /// The first entry listing `platform`; false and null without one.
    bool TryGetPlatformLink(Engine::RuntimePlatform platform, const PlatformLink*& platformLink) const;
    /// The editor check: false, with a warning naming them, when a platform is listed by several entries; true
    /// without `platformOverrides`.
    bool ValidateOverrides(const std::vector<PlatformLink>* platformOverrides, std::string& errorMessage,
                           MessageType& messageType) const;

    const std::string& DefaultLink() const { return m_DefaultLink; }
    void SetDefaultLink(std::string link) { m_DefaultLink = std::move(link); }
    const std::vector<PlatformLink>& PlatformLinkOverrides() const { return m_PlatformLinkOverrides; }
    void SetPlatformLinkOverrides(std::vector<PlatformLink> overrides)
    {
        m_PlatformLinkOverrides = std::move(overrides);
    }

    /// Reads "_DefaultLink" and "_PlatformLinkOverrides"; an entry listing a platform again is warned about.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    std::string m_DefaultLink;
    std::vector<PlatformLink> m_PlatformLinkOverrides;
};

} // namespace Vesk::ExternalLinks
