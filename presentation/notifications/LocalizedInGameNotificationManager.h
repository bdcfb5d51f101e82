#pragma once

#include "presentation/notifications/LocalizedNotificationEvents.h"
#include "ui/notifications/InGameNotificationManager.h"

namespace Vesk::UI::InGameNotifications
{

/// The notification manager that also answers the localized and the universal notification events (their texts
/// need the localized-text types, which live above the manager's own layer).
class LocalizedInGameNotificationManager : public InGameNotificationManager
{
public:
    /// The plain handler, then the universal and the localized ones (nothing for null).
    void RegisterListeners(Core::Events::IEventAggregator* aggregator) override;
    /// The universal and the localized handlers, then the plain one (nothing for null).
    void UnRegisterListeners(Core::Events::IEventAggregator* aggregator) override;

protected:
    void HandleCustomLocalizedNotificationEvent(CustomLocalizedNotificationEvent& evt);
    void HandleCustomUniversalNotificationEvent(CustomUniversalNotificationEvent& evt);
};

} // namespace Vesk::UI::InGameNotifications
