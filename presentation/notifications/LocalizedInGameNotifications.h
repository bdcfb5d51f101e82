#pragma once

// The notification kinds whose texts are localized: from terms, or from localized-text references.

#include <string>

#include "platform/math/Color.h"
#include "presentation/localization/LocalizedString.h"
#include "presentation/notifications/LocalizationVariable.h"
#include "ui/notifications/AInGameNotification.h"

namespace Vesk::UI::InGameNotifications
{

/// One localized info line with an icon.
class LocalizedInGameInfoNotification : public AInGameNotification
{
public:
    LocalizedInGameInfoNotification(std::string infoTerm, Engine::Ptr<Engine::Sprite> icon,
                                    LocalizationVariables params = {})
        : AInGameNotification(std::move(icon)), InfoTerm(std::move(infoTerm)), Params(std::move(params))
    {
    }

    void Apply(InGameNotificationView& view) override;

    std::string InfoTerm;
    LocalizationVariables Params;
};

/// A localized coloured title and description with an icon; the parameters go to both texts.
class LocalizedInGameNotification : public AInGameNotification
{
public:
    LocalizedInGameNotification(std::string titleTerm, std::string descriptionTerm, Engine::Color titleColor,
                                Engine::Ptr<Engine::Sprite> icon, std::string soundName = {},
                                LocalizationVariables localizeParams = {})
        : AInGameNotification(std::move(icon)), TitleTerm(std::move(titleTerm)),
          DescriptionTerm(std::move(descriptionTerm)), TitleColor(titleColor), SoundName(std::move(soundName)),
          LocalizeParams(std::move(localizeParams))
    {
    }

    void Apply(InGameNotificationView& view) override;

    std::string TitleTerm;
    std::string DescriptionTerm;
    Engine::Color TitleColor;
    /// Kept for the game; the pop-up plays the manager's sound.
    std::string SoundName;
    LocalizationVariables LocalizeParams;
};

/// An info line from a localized-text reference, with its variables.
class UniversalInGameInfoNotification : public AInGameNotification
{
public:
    UniversalInGameInfoNotification(Engine::Ptr<Localization::LocalizedString> translation,
                                    Engine::Ptr<Engine::Sprite> icon)
        : AInGameNotification(std::move(icon)), Translation(std::move(translation))
    {
    }

    void Apply(InGameNotificationView& view) override;

    Engine::Ptr<Localization::LocalizedString> Translation;
};

/// A coloured title from a localized-text reference and a description from a term.
class UniversalInGameNotification : public AInGameNotification
{
public:
    UniversalInGameNotification(Engine::Ptr<Localization::LocalizedString> translation, std::string descriptionTerm,
                                Engine::Color titleColor, Engine::Ptr<Engine::Sprite> icon)
        : AInGameNotification(std::move(icon)), Translation(std::move(translation)),
          DescriptionTerm(std::move(descriptionTerm)), TitleColor(titleColor)
    {
    }

    void Apply(InGameNotificationView& view) override;

    Engine::Ptr<Localization::LocalizedString> Translation;
    std::string DescriptionTerm;
    Engine::Color TitleColor;
};

/// A coloured title from a term and a description from a localized-text reference.
class UniversalDescInGameNotification : public AInGameNotification
{
public:
    UniversalDescInGameNotification(std::string titleTerm,
                                    Engine::Ptr<Localization::LocalizedString> descriptionTranslation,
                                    Engine::Color titleColor, Engine::Ptr<Engine::Sprite> icon)
        : AInGameNotification(std::move(icon)), DescriptionTranslation(std::move(descriptionTranslation)),
          TitleTerm(std::move(titleTerm)), TitleColor(titleColor)
    {
    }

    void Apply(InGameNotificationView& view) override;

    Engine::Ptr<Localization::LocalizedString> DescriptionTranslation;
    std::string TitleTerm;
    Engine::Color TitleColor;
};

} // namespace Vesk::UI::InGameNotifications
