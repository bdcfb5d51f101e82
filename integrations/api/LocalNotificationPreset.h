/*
 * Supplies a notification's title and text from two localized terms, which come either from
 * authored fields or from the setters. The strings are resolved on each call and not stored here,
 * so a term replaced later shows in the next read.
 */
#pragma once

#include "integrations/api/ALocalNotificationPreset.h"
#include "presentation/localization/LocalizedString.h"
#include "presentation/localization/LocalizedStringJson.h"

namespace Vesk::Notifications
{

/// A notification with a localized title and text; schedules nothing by itself.
class LocalNotificationPreset : public ALocalNotificationPreset
{
public:
    void SetTitleTerm(Engine::Ptr<Localization::LocalizedString> term) { m_TitleTerm = std::move(term); }
    void SetTextTerm(Engine::Ptr<Localization::LocalizedString> term) { m_TextTerm = std::move(term); }
    // A missing term gives an empty string, so a preset with only a text term can still be asked
    // for its title.
    std::string GetLocalizedTitleString() override { return m_TitleTerm ? m_TitleTerm->ToString() : std::string(); }
    std::string GetLocalizedTextString() override { return m_TextTerm ? m_TextTerm->ToString() : std::string(); }

    /// Reads the base's fields, "_TitleTerm" and "_TextTerm".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        ALocalNotificationPreset::ReadFields(fields, context);
        Localization::LocalizedStringJson::Read(fields, "_TitleTerm", context, m_TitleTerm);
        Localization::LocalizedStringJson::Read(fields, "_TextTerm", context, m_TextTerm);
    }

protected:
    Engine::Ptr<Localization::LocalizedString> m_TitleTerm;
    Engine::Ptr<Localization::LocalizedString> m_TextTerm;
};

} // namespace Vesk::Notifications
