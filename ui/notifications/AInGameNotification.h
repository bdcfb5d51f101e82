#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/object/Object.h"
#include "ui/notifications/IInGameNotification.h"

namespace Engine
{
class Sprite;
}

namespace Vesk::UI::InGameNotifications
{

class InGameNotificationView;

/// The base of the notification kinds: each fills a pop-up's view.
class AInGameNotification : public Engine::Object, public IInGameNotification
{
public:
    /// Fills `view`.
    virtual void Apply(InGameNotificationView& view) = 0;

protected:
    explicit AInGameNotification(Engine::Ptr<Engine::Sprite> icon) : Icon(std::move(icon)) {}

    /// Every kind ends so: the icon image shows exactly when there is an icon.
    void ApplyIcon(InGameNotificationView& view) const;

public:
    Engine::Ptr<Engine::Sprite> Icon;
};

/// One info line with an icon.
class InGameInfoNotification : public AInGameNotification
{
public:
    InGameInfoNotification(std::string infoText, Engine::Ptr<Engine::Sprite> icon)
        : AInGameNotification(std::move(icon)), InfoText(std::move(infoText))
    {
    }

    void Apply(InGameNotificationView& view) override;

    std::string InfoText;
};

/// A coloured title and a description with an icon.
class InGameNotification : public AInGameNotification
{
public:
    InGameNotification(std::string titleText, std::string descriptionText, Engine::Color titleColor,
                       Engine::Ptr<Engine::Sprite> icon)
        : AInGameNotification(std::move(icon)), TitleText(std::move(titleText)),
          DescriptionText(std::move(descriptionText)), TitleColor(titleColor)
    {
    }

    void Apply(InGameNotificationView& view) override;

    std::string TitleText;
    std::string DescriptionText;
    Engine::Color TitleColor;
};

} // namespace Vesk::UI::InGameNotifications
