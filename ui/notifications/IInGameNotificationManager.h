#pragma once

#include "platform/object/Object.h"
#include "ui/notifications/IInGameNotification.h"

namespace Vesk::UI::InGameNotifications
{

/// The service that shows in-game notifications.
class IInGameNotificationManager
{
public:
    virtual ~IInGameNotificationManager() = default;
    /// Queues `notification` and shows it as soon as there is room.
    virtual void ShowNotification(const Engine::Ptr<IInGameNotification>& notification) = 0;
};

} // namespace Vesk::UI::InGameNotifications
