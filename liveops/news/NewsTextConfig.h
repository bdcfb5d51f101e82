#pragma once

#include <string>

#include "platform/json/JsonFwd.h"
#include "platform/object/Object.h"

namespace Vesk::Localization
{
class LocalizedString;
} // namespace Vesk::Localization

namespace Vesk::NewsSystem
{

/// The texts of a news item: plain texts, each with an optional localized reference that wins when set.
class NewsTextConfig
{
public:
    using LocalizedPtr = Engine::Ptr<Localization::LocalizedString>;

    NewsTextConfig() = default;
    /// The three plain texts; no localized references.
    NewsTextConfig(std::string titlePlain, std::string descPlain, std::string shortDescPlain);

    void SetTitlePlain(std::string text) { _TitlePlain = std::move(text); }
    void SetDescPlain(std::string text) { _DescPlain = std::move(text); }
    void SetShortDescPlain(std::string text) { _ShortTextContentPlain = std::move(text); }
    void SetTitleLocalized(LocalizedPtr text) { _TitleLocalized = std::move(text); }
    void SetDescLocalized(LocalizedPtr text) { _DescLocalized = std::move(text); }
    void SetShortDescLocalized(LocalizedPtr text) { _ShortTextContentLocalized = std::move(text); }

    /// The localized title when its reference is set; the plain one otherwise or when it cannot be resolved.
    std::string GetTitle() const;
    std::string GetDesc() const;
    std::string GetShortTextDesc() const;

    /// "title", "titleLoc", "desc", "descLoc", "shortDescPlain", "shortDescLoc"; absent ones keep their values.
    void ReadJson(const Engine::Json& json);
    /// The same keys, each left out without a value.
    void WriteJson(Engine::Json& json) const;

private:
    std::string _TitlePlain;
    LocalizedPtr _TitleLocalized;
    std::string _DescPlain;
    LocalizedPtr _DescLocalized;
    std::string _ShortTextContentPlain;
    LocalizedPtr _ShortTextContentLocalized;
};

} // namespace Vesk::NewsSystem
