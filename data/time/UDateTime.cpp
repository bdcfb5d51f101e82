/*
 * Keeps a date-time and its serialised text side by side and converts between them around saving
 * and loading. OnBeforeSerialize makes the text from the value, OnAfterDeserialize the value from
 * the text. A text that does not parse makes from_json throw, whereas ReadFields reports it and
 * goes on.
 */
#include "data/time/UDateTime.h"

#include "data/values/ValueJson.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"
#include "platform/time/DateTimeText.h"

namespace Vesk::DataStructures
{
namespace
{
// The asset reader and both JSON functions share this key, so changing it would keep them from
// finding data already stored.
constexpr const char* MEMBER = "_dateTime";
} // namespace

UDateTime::UDateTime() : _value(Engine::DateTime::UnixEpoch()) {}

// The text form comes with the value, so populating from JSON without "_dateTime" keeps it.
UDateTime::UDateTime(Engine::DateTime value) : _value(value), _dateTime(ConvertToString(value)) {}

Engine::DateTime UDateTime::JsonDateTimeProperty() const { return ConvertToDateTime(_dateTime.value_or("")); }

void UDateTime::SetJsonDateTimeProperty(Engine::DateTime value)
{
    _value = value;
    // The text must change along with the value: from_json calls OnAfterDeserialize next, which
    // would otherwise restore the value of the old text.
    _dateTime = ConvertToString(value);
}

std::string UDateTime::ConvertToString(Engine::DateTime value)
{
    return Engine::DateTimeText::ToRoundTripString(value);
}

Engine::DateTime UDateTime::ConvertToDateTime(std::string_view text)
{
    Engine::DateTime result;
    // The success flag is dropped, so callers cannot tell a bad text from a genuine minimum
    // date-time; ReadFields and from_json do their own parsing for that reason.
    Engine::DateTimeText::TryParseIso(text, result);
    return result;
}

void UDateTime::OnBeforeSerialize() { _dateTime = ConvertToString(_value); }

void UDateTime::OnAfterDeserialize() { _value = ConvertToDateTime(_dateTime.value_or("")); }

void UDateTime::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    std::string text;
    // When nothing is read, the earlier text stays and is parsed again below.
    if (context.Read(fields, MEMBER, text))
        _dateTime = std::move(text);
    // Set first, so a missing or empty text does not leave the previous value standing.
    _value = Engine::DateTime::MinValue();
    if (_dateTime.has_value() && !_dateTime->empty() && !Engine::DateTimeText::TryParseIso(*_dateTime, _value))
        context.NonFatalError(MEMBER, "'" + *_dateTime + "' is no date-time; it reads as 0001-01-01T00:00:00");
}

int UDateTime::CompareTo(const UDateTime& other) const
{
    if (this == &other)
        return 0;
    return _value.CompareTo(other._value);
}

bool UDateTime::Equals(const UDateTime& other) const
{
    // Stricter than CompareTo: noon in UTC and noon of unspecified kind compare as 0 but are not
    // equal.
    return _value.Ticks() == other._value.Ticks() && _value.Kind() == other._value.Kind();
}

std::string UDateTime::ToString() const { return Engine::DateTimeText::ToGeneralString(_value); }

void to_json(Engine::Json& json, const UDateTime& value)
{
    // The writer's date format straight from the value: parsing the round-trip text back first would give the same
    // instant, or lose a local value at the very ends of the range.
    json = Engine::Json::object();
    json[MEMBER] = Engine::DateTimeText::ToIsoString(value.Value());
}

void from_json(const Engine::Json& json, UDateTime& value)
{
    ValueJson::RequireObject(json, "UDateTime");
    if (const auto member = json.find(MEMBER); member != json.end())
    {
        if (!member->is_string())
            throw Engine::JsonException(
                std::string("UDateTime member '_dateTime' must be a date-time string, but is ") + member->type_name() +
                ".");
        const auto& text = member->get_ref<const std::string&>();
        Engine::DateTime parsed;
        // Parsed into a local first, so a bad text throws before the target has been changed.
        if (!Engine::DateTimeText::TryParseIso(text, parsed))
            throw Engine::JsonException("UDateTime member '_dateTime' holds '" + text + "', which is no date-time.");
        value.SetJsonDateTimeProperty(parsed);
    }
    // Runs without the member too, rebuilding the value from whatever text the object already
    // holds.
    value.OnAfterDeserialize();
}

} // namespace Vesk::DataStructures
