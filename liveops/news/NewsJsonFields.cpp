/*
 * Reads typed members out of a JSON object and writes some of them back, changing the target only
 * when a usable value is found. The readers look members up through NewsJsonMember, which reports
 * a missing key, a JSON null and a non-object alike as absent, without a warning. Values of the
 * wrong kind go to NewsJsonWarn instead. Dates, durations and date lists rely on their types' own
 * JSON conversion, while the other readers check the kind themselves.
 */
#include "liveops/news/NewsJsonFields.h"

#include <cmath>
#include <exception>

#include "core/logging/Debug.h"
#include "data/time/UDateTime.h"
#include "data/time/UTimeSpan.h"
#include "platform/json/Json.h"
#include "presentation/localization/LocalizedString.h"

namespace Vesk::NewsSystem::NewsJsonFields
{

namespace
{

const Engine::Json* NewsJsonMember(const Engine::Json& json, std::string_view key)
{
    if (!json.is_object())
        return nullptr;
    const auto found = json.find(std::string(key));
    // The result points into `json`, so it must not be used after that object is changed or
    // destroyed.
    return found != json.end() && !found->is_null() ? &*found : nullptr;
}

void NewsJsonWarn(std::string_view owner, std::string_view key, std::string_view expected)
{
    VDEBUG_LOG_WARNING("[NewsEntry] " + std::string(owner) + ": \"" + std::string(key) + "\" is not " +
                       std::string(expected) + "; it is ignored.");
}

// Reads a value of its own JSON form; a malformed one keeps `out`.
template <class T>
void NewsJsonReadConvertible(const Engine::Json& json, std::string_view key, T& out, std::string_view owner,
                             std::string_view expected)
{
    const Engine::Json* value = NewsJsonMember(json, key);
    if (value == nullptr)
        return;
    try
    {
        // Converts into a copy, so a conversion that throws partway, say on the third date of a
        // list, leaves `out` whole.
        T read = out;
        value->get_to(read);
        out = std::move(read);
    }
    catch (const std::exception&)
    {
        NewsJsonWarn(owner, key, expected);
    }
}

} // namespace

void Read(const Engine::Json& json, std::string_view key, std::string& out, std::string_view owner)
{
    if (const Engine::Json* value = NewsJsonMember(json, key))
    {
        // No conversion between kinds takes place: the number 5 is warned about, not turned into
        // "5".
        if (value->is_string())
            out = value->get<std::string>();
        else
            NewsJsonWarn(owner, key, "a text");
    }
}

void Read(const Engine::Json& json, std::string_view key, bool& out, std::string_view owner)
{
    if (const Engine::Json* value = NewsJsonMember(json, key))
    {
        if (value->is_boolean())
            out = value->get<bool>();
        else
            NewsJsonWarn(owner, key, "true or false");
    }
}

void Read(const Engine::Json& json, std::string_view key, float& out, std::string_view owner)
{
    if (const Engine::Json* value = NewsJsonMember(json, key))
    {
        // The 0.0 is only a filler for non-numbers; the condition below tests the kind again, so
        // it is not stored.
        const double number = value->is_number() ? value->get<double>() : 0.0;
        // The bound lies just under the largest float, because casting a double beyond the float
        // range is undefined. A value of 1e39 is therefore refused, while whole numbers such as 2
        // are accepted.
        if (value->is_number() && std::isfinite(number) && std::abs(number) <= 3.4e38)
            out = static_cast<float>(number);
        else
            NewsJsonWarn(owner, key, "a finite number");
    }
}

void Read(const Engine::Json& json, std::string_view key, DataStructures::UDateTime& out, std::string_view owner)
{
    NewsJsonReadConvertible(json, key, out, owner, "a date");
}

void Read(const Engine::Json& json, std::string_view key, DataStructures::UTimeSpan& out, std::string_view owner)
{
    NewsJsonReadConvertible(json, key, out, owner, "a duration");
}

void Read(const Engine::Json& json, std::string_view key, std::vector<DataStructures::UDateTime>& out,
          std::string_view owner)
{
    NewsJsonReadConvertible(json, key, out, owner, "a list of dates");
}

void Read(const Engine::Json& json, std::string_view key, Engine::Ptr<Localization::LocalizedString>& out,
          std::string_view owner)
{
    const Engine::Json* value = NewsJsonMember(json, key);
    if (value == nullptr)
        return;
    if (!value->is_string())
    {
        NewsJsonWarn(owner, key, "a localized term \"Table/Entry\"");
        return;
    }
    auto text = Engine::MakeObject<Localization::LocalizedString>(value->get<std::string>());
    // A string can still fail to form a term, which shows only once the object is built. `out` is
    // assigned last, so the old text survives a bad one.
    if (text->IsEmpty())
    {
        NewsJsonWarn(owner, key, "a localized term \"Table/Entry\"");
        return;
    }
    out = std::move(text);
}

void WriteText(Engine::Json& json, std::string_view key, const std::string& text)
{
    // An empty text does not erase: a value already stored under the key stays there.
    if (!text.empty())
        json[std::string(key)] = text;
}

void WriteLocalized(Engine::Json& json, std::string_view key, const Engine::Ptr<Localization::LocalizedString>& text)
{
    if (text == nullptr)
        return;
    // A text without a term is left out, and reading it back then counts as absent.
    if (const std::optional<std::string> term = text->Term())
        json[std::string(key)] = *term;
}

} // namespace Vesk::NewsSystem::NewsJsonFields
