#pragma once

#include <string>

#include "core/events/IEvent.h"
#include "platform/math/Color.h"
#include "presentation/localization/LocalizedString.h"
#include "presentation/notifications/LocalizationVariable.h"

namespace Engine
{
class Sprite;
}

namespace Vesk::UI::InGameNotifications
{

/// Asks the notification manager for a notification from terms: titled when `TitleTerm` is set, else info only.
struct CustomLocalizedNotificationEvent : Core::Events::IEvent
{
    CustomLocalizedNotificationEvent() = default;
    /// A titled notification; the description term travels in `InfoTerm`.
    CustomLocalizedNotificationEvent(std::string titleTerm, std::string descriptionTerm,
                                     Engine::Ptr<Engine::Sprite> icon, Engine::Color titleColor,
                                     LocalizationVariables localizeParams = {})
        : TitleTerm(std::move(titleTerm)), InfoTerm(std::move(descriptionTerm)), Icon(std::move(icon)),
          TitleColor(titleColor), LocalizeParams(std::move(localizeParams))
    {
    }
    /// An info-only notification.
    CustomLocalizedNotificationEvent(std::string infoTerm, Engine::Ptr<Engine::Sprite> icon,
                                     LocalizationVariables localizeParams = {})
        : InfoTerm(std::move(infoTerm)), Icon(std::move(icon)), LocalizeParams(std::move(localizeParams))
    {
    }

    std::string TitleTerm;
    std::string InfoTerm;
    Engine::Ptr<Engine::Sprite> Icon;
    Engine::Color TitleColor{1.0f, 1.0f, 1.0f, 1.0f};
    LocalizationVariables LocalizeParams;
};

/// Asks the notification manager for an info line from a localized-text reference.
struct CustomUniversalNotificationEvent : Core::Events::IEvent
{
    CustomUniversalNotificationEvent() = default;
    CustomUniversalNotificationEvent(Engine::Ptr<Localization::LocalizedString> translation,
                                     Engine::Ptr<Engine::Sprite> icon)
        : Translation(std::move(translation)), Icon(std::move(icon))
    {
    }

    Engine::Ptr<Localization::LocalizedString> Translation;
    Engine::Ptr<Engine::Sprite> Icon;
};

} // namespace Vesk::UI::InGameNotifications
