#pragma once

#include <string>

#include "core/events/IEvent.h"
#include "platform/math/Color.h"
#include "platform/object/Object.h"

namespace Engine
{
class Sprite;
}

namespace Vesk::UI::InGameNotifications
{

/// Asks the notification manager for a notification from plain texts: titled when `TitleText` is set, else info only.
struct CustomNotificationEvent : Core::Events::IEvent
{
    CustomNotificationEvent() = default;
    /// A titled notification; the description travels in `InfoText`.
    CustomNotificationEvent(std::string title, std::string description, Engine::Ptr<Engine::Sprite> icon,
                            Engine::Color titleColor)
        : TitleText(std::move(title)), InfoText(std::move(description)), Icon(std::move(icon)), TitleColor(titleColor)
    {
    }
    /// An info-only notification.
    CustomNotificationEvent(std::string infoText, Engine::Ptr<Engine::Sprite> icon)
        : InfoText(std::move(infoText)), Icon(std::move(icon))
    {
    }

    std::string TitleText;
    std::string InfoText;
    Engine::Ptr<Engine::Sprite> Icon;
    Engine::Color TitleColor{1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace Vesk::UI::InGameNotifications
