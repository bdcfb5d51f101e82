#pragma once

#include <vector>

#include "core/services/AServiceManager.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"

namespace Vesk::NotificationIcons
{

class GlobalNotificationHolder;

/// The service that wires the authored red-dot tree when it starts.
class NotificationIconsManager : public Core::AServiceManager<NotificationIconsManager>,
                                 public Engine::IAssetFieldReader
{
public:
    /// Reads "_GlobalNotificationHolders" (references to holder assets; null and dangling entries are left out) and
    /// "_RequireAllHolders".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// The authored holders (set before the component wakes).
    void SetGlobalNotificationHolders(std::vector<Engine::Ptr<GlobalNotificationHolder>> holders)
    {
        m_GlobalNotificationHolders = std::move(holders);
    }
    /// The editor-side completeness switch (no run-time operation reads it).
    bool RequireAllHolders() const { return m_RequireAllHolders; }
    const std::vector<Engine::Ptr<GlobalNotificationHolder>>& GlobalNotificationHolders() const
    {
        return m_GlobalNotificationHolders;
    }

protected:
    /// Registers, then initialises each holder in list order.
    void Awake() override;

private:
    std::vector<Engine::Ptr<GlobalNotificationHolder>> m_GlobalNotificationHolders;
    bool m_RequireAllHolders = true;
};

} // namespace Vesk::NotificationIcons
