#pragma once

namespace Vesk::UI::InGameNotifications
{

/// Marker of everything the notification manager can show.
class IInGameNotification
{
public:
    virtual ~IInGameNotification() = default;
};

} // namespace Vesk::UI::InGameNotifications
