#pragma once

#include "platform/signals/Signal.h"

namespace Vesk::NotificationIcons
{

/// A node of the red-dot tree: its own count and the totals of its subtree.
class INotificationHolder
{
public:
    virtual ~INotificationHolder() = default;
    /// Dispatched when a count in the subtree changed.
    virtual Engine::Signal<>& StateUpdatedSignal() = 0;
    virtual int TotalNotificationsCount() const = 0;
    virtual int OwnNotificationsCount() const = 0;
    virtual void SetOwnNotificationsCount(int value) = 0;
    /// Own count above 0.
    virtual bool OwnNotificationEnabled() const { return OwnNotificationsCount() > 0; }
    /// Sets the own count to 1 or 0.
    virtual void SetOwnNotificationEnabled(bool enabled) { SetOwnNotificationsCount(enabled ? 1 : 0); }
    /// Real time since start-up at the last rise of the own count.
    virtual float OwnEnabledTimestamp() const = 0;
    virtual int OwnUnseenCount() const = 0;
    virtual void SetOwnUnseenCount(int value) = 0;
    virtual int TotalUnseenCount() const = 0;
};

} // namespace Vesk::NotificationIcons
