#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/json/JsonFwd.h"
#include "platform/time/DateTime.h"

namespace Engine
{
class AssetLoadContext;
} // namespace Engine

namespace Vesk::DataStructures
{

/// A serialisable date-time that keeps its kind (UTC, local or unspecified). The live value sits beside its text
/// form `_dateTime`, which both the asset reader and the JSON serializer store; the two are converted in the
/// serialisation callbacks. A plain value: copies are independent.
class UDateTime
{
public:
    /// The Unix epoch in UTC, with no text form yet (so a read that finds no text gives the minimum date-time).
    UDateTime();
    /// Holds `value` and its text form (implicit, as a date-time converts to it).
    UDateTime(Engine::DateTime value);

    /// The wrapped value.
    Engine::DateTime Value() const { return _value; }
    /// The wrapped value (implicit, as it converts to a date-time).
    operator Engine::DateTime() const { return _value; }
    /// The value converted to universal time (an unspecified value counts as local).
    Engine::DateTime UTC() const { return _value.ToUniversalTime(); }
    /// The value converted to local time (an unspecified value counts as UTC).
    Engine::DateTime Local() const { return _value.ToLocalTime(); }

    /// The text form parsed back, as the JSON writer reads it.
    Engine::DateTime JsonDateTimeProperty() const;
    /// Stores a value read by the JSON reader and refreshes the text form from it.
    void SetJsonDateTimeProperty(Engine::DateTime value);
    /// The stored text form; none before the first serialisation of an object made without a value.
    const std::optional<std::string>& SerializedText() const { return _dateTime; }

    /// The round-trip text "o": yyyy-MM-ddTHH:mm:ss.fffffff and "Z", the local offset or nothing by kind.
    static std::string ConvertToString(Engine::DateTime value);
    /// Parses a text form, keeping its kind ("Z": UTC; an offset: the local time of that instant; none:
    /// unspecified); an unparsable text gives the minimum date-time.
    static Engine::DateTime ConvertToDateTime(std::string_view text);

    /// Before serialising: the text form from the value.
    void OnBeforeSerialize();
    /// After deserialising: the value from the text form (the minimum date-time when there is none or it does not
    /// parse).
    void OnAfterDeserialize();
    /// Reads the asset form {"_dateTime": "<text>"}; a text that does not parse is reported through the context
    /// (the asset keeps loading) and reads as the minimum date-time, an empty one silently so.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);

    /// Compares ticks.
    int CompareTo(Engine::DateTime other) const { return _value.CompareTo(other); }
    /// Compares ticks.
    int CompareTo(const UDateTime& other) const;
    /// Equal ticks and equal kinds.
    bool Equals(const UDateTime& other) const;
    /// The date-time's hash (from the ticks).
    int32_t GetHashCode() const { return _value.GetHashCode(); }
    /// The invariant general pattern "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;

private:
    Engine::DateTime _value;
    std::optional<std::string> _dateTime;
};

/// The JSON form {"_dateTime": "<ISO text>"}: seconds, up to seven fraction digits with trailing zeros dropped and
/// the kind's designator ("2024-03-05T14:07:09.1234567Z").
void to_json(Engine::Json& json, const UDateTime& value);
/// Reads "_dateTime" into the value (a missing member leaves the text form as it is, and a value made without one
/// becomes the minimum date-time). A non-object, a member that is not a string or a text that is no date-time
/// throws JsonException.
void from_json(const Engine::Json& json, UDateTime& value);

} // namespace Vesk::DataStructures
