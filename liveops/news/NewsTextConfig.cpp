/*
 * Resolves the title, description and short description of a news item and carries them to and
 * from JSON. Each getter hands its localized reference and plain text to one helper, which chooses
 * between them on every call, so no resolved string is kept here. ReadJson and WriteJson use the
 * same six keys, so a key changed in one must change in the other.
 */
#include "liveops/news/NewsTextConfig.h"

#include <exception>

#include "core/logging/Debug.h"
#include "liveops/news/NewsJsonFields.h"
#include "platform/json/Json.h"
#include "presentation/localization/LocalizedString.h"

namespace Vesk::NewsSystem
{

namespace
{

// A failed lookup costs only the localization: the error is logged and the plain text returned, so
// the getters do not pass a std::exception from it on to their callers.
std::string NewsLocalizedOrPlain(const NewsTextConfig::LocalizedPtr& localized, const std::string& plain)
{
    if (localized == nullptr || localized->IsEmpty())
        return plain;
    try
    {
        return localized->GetLocalizedString();
    }
    catch (const std::exception& error)
    {
        VDEBUG_LOG_ERROR(std::string("[NewsTextConfig] The localized text cannot be resolved: ") + error.what());
        return plain;
    }
}

} // namespace

NewsTextConfig::NewsTextConfig(std::string titlePlain, std::string descPlain, std::string shortDescPlain)
    : _TitlePlain(std::move(titlePlain)), _DescPlain(std::move(descPlain)),
      _ShortTextContentPlain(std::move(shortDescPlain))
{
}

std::string NewsTextConfig::GetTitle() const { return NewsLocalizedOrPlain(_TitleLocalized, _TitlePlain); }

std::string NewsTextConfig::GetDesc() const { return NewsLocalizedOrPlain(_DescLocalized, _DescPlain); }

std::string NewsTextConfig::GetShortTextDesc() const
{
    return NewsLocalizedOrPlain(_ShortTextContentLocalized, _ShortTextContentPlain);
}

void NewsTextConfig::ReadJson(const Engine::Json& json)
{
    NewsJsonFields::Read(json, "title", _TitlePlain, "TextConfig");
    NewsJsonFields::Read(json, "titleLoc", _TitleLocalized, "TextConfig");
    NewsJsonFields::Read(json, "desc", _DescPlain, "TextConfig");
    NewsJsonFields::Read(json, "descLoc", _DescLocalized, "TextConfig");
    NewsJsonFields::Read(json, "shortDescPlain", _ShortTextContentPlain, "TextConfig");
    NewsJsonFields::Read(json, "shortDescLoc", _ShortTextContentLocalized, "TextConfig");
}

void NewsTextConfig::WriteJson(Engine::Json& json) const
{
    // Starts from an empty object, so keys already in `json` are dropped and a config without any
    // value still yields an object.
    json = Engine::Json::object();
    NewsJsonFields::WriteText(json, "title", _TitlePlain);
    NewsJsonFields::WriteLocalized(json, "titleLoc", _TitleLocalized);
    NewsJsonFields::WriteText(json, "desc", _DescPlain);
    NewsJsonFields::WriteLocalized(json, "descLoc", _DescLocalized);
    NewsJsonFields::WriteText(json, "shortDescPlain", _ShortTextContentPlain);
    NewsJsonFields::WriteLocalized(json, "shortDescLoc", _ShortTextContentLocalized);
}

} // namespace Vesk::NewsSystem
