/*
 * Converts a duration between its live value and its constant text for two stores, a JSON object
 * and the fields of an asset. Both readers put the text they find into m_TimeSpan and then let
 * ParseText rebuild _value from it, so the text is the source on the way in. On the way out the
 * live value is the source and the text is formatted from it. The two readers differ in which
 * member name wins and in where a bad text is reported.
 */
#include "data/time/UTimeSpan.h"

#include "core/logging/Debug.h"
#include "data/values/ValueJson.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"

namespace Vesk::DataStructures
{
namespace
{
constexpr const char* JSON_MEMBER = "TimeSpan";
constexpr const char* FORMER_JSON_MEMBER = "_timeSpan";
constexpr const char* ASSET_FIELD = "_TimeSpan";
constexpr const char* FORMER_ASSET_FIELD = "_timeSpan";

// Null comes back as an empty optional rather than an error, because its meaning depends on the
// member: the caller lets it clear the current one and ignores it for the former one.
std::optional<std::string> TextMember(const Engine::Json& member, const char* name)
{
    if (member.is_null())
        return std::nullopt;
    if (!member.is_string())
        throw Engine::JsonException(std::string("UTimeSpan member '") + name + "' must be a time-span string, but is " +
                                    member.type_name() + ".");
    return member.get<std::string>();
}
} // namespace

// The text form comes with the value, so populating from JSON without its member keeps it.
UTimeSpan::UTimeSpan(Engine::TimeSpan value) : _value(value), m_TimeSpan(Engine::TimeSpans::ToConstantString(value)) {}

UTimeSpan::UTimeSpan(int32_t hours, int32_t minutes, int32_t seconds)
    : UTimeSpan(Engine::TimeSpans::FromComponents(0, hours, minutes, seconds))
{
}

UTimeSpan::UTimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds)
    : UTimeSpan(Engine::TimeSpans::FromComponents(days, hours, minutes, seconds))
{
}

UTimeSpan::UTimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds)
    : UTimeSpan(Engine::TimeSpans::FromComponents(days, hours, minutes, seconds, milliseconds))
{
}

void UTimeSpan::SetTimeSpanBackwardCompatibility(const std::optional<std::string>& text)
{
    if (text.has_value())
        m_TimeSpan = text;
}

void UTimeSpan::OnBeforeSerialize() { m_TimeSpan = Engine::TimeSpans::ToConstantString(_value); }

bool UTimeSpan::ParseText()
{
    // Missing and empty texts never reach the parser, so this zero is their result.
    _value = Engine::TimeSpans::Zero;
    return !m_TimeSpan.has_value() || m_TimeSpan->empty() || Engine::TimeSpans::TryParse(*m_TimeSpan, _value);
}

void UTimeSpan::OnAfterDeserialize()
{
    // ParseText fails only for a non-empty text, so there is always one to quote here.
    if (!ParseText())
        VDEBUG_LOG_ERROR(Core::LogHeader::For<UTimeSpan>() + "'" + *m_TimeSpan +
                         "' is no time span; it reads as 00:00:00.");
}

void UTimeSpan::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    std::string text;
    // The short-circuit tries the former field only when the current one was not read, so the
    // current one wins in any order, unlike in from_json.
    if (context.Read(fields, ASSET_FIELD, text) || context.Read(fields, FORMER_ASSET_FIELD, text))
        m_TimeSpan = std::move(text);
    if (!ParseText())
        context.NonFatalError(ASSET_FIELD, "'" + *m_TimeSpan + "' is no time span; it reads as 00:00:00");
}

int UTimeSpan::CompareTo(const UTimeSpan& other) const
{
    if (this == &other)
        return 0;
    return _value < other._value ? -1 : (_value > other._value ? 1 : 0);
}

int32_t UTimeSpan::GetHashCode() const
{
    // The unsigned cast makes the shift fill with zeros for negative spans too: -1 tick has both
    // halves 0xFFFFFFFF and hashes to 0.
    const auto ticks = static_cast<uint64_t>(_value.count());
    return static_cast<int32_t>(static_cast<uint32_t>(ticks) ^ static_cast<uint32_t>(ticks >> 32));
}

void to_json(Engine::Json& json, const UTimeSpan& value)
{
    json = Engine::Json::object();
    // Formatting the live value means no OnBeforeSerialize call is needed first.
    json[JSON_MEMBER] = Engine::TimeSpans::ToConstantString(value.Value());
}

void from_json(const Engine::Json& json, UTimeSpan& value)
{
    ValueJson::RequireObject(json, "UTimeSpan");
    // Read everything before changing anything, so a bad member leaves the value as it was.
    std::optional<std::optional<std::string>> text;
    // The outer optional records that a member counted, the inner one its text; a null current
    // member thus clears the text, while no member at all keeps it.
    for (auto member = json.begin(); member != json.end(); ++member)
    {
        if (member.key() == JSON_MEMBER)
            text = TextMember(member.value(), JSON_MEMBER);
        else if (member.key() == FORMER_JSON_MEMBER)
        {
            if (auto former = TextMember(member.value(), FORMER_JSON_MEMBER); former.has_value())
                text = std::move(former);
        }
    }
    if (text.has_value())
        value.m_TimeSpan = std::move(*text);
    value.OnAfterDeserialize();
}

} // namespace Vesk::DataStructures
