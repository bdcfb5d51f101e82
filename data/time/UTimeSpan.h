#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/JsonFwd.h"
#include "platform/time/TimeSpan.h"

namespace Engine
{
class AssetLoadContext;
} // namespace Engine

namespace Vesk::DataStructures
{

/// A serialisable duration. The live value sits beside its text form (the constant pattern [-][d.]hh:mm:ss[.fffffff])
/// that both the asset reader and the JSON serializer store. A plain value: copies are independent.
class UTimeSpan
{
public:
    /// A zero span with no text form yet.
    UTimeSpan() = default;
    /// Holds `value` and its text form (implicit, as a duration converts to it).
    UTimeSpan(Engine::TimeSpan value);
    /// The span of these ticks.
    explicit UTimeSpan(int64_t ticks) : UTimeSpan(Engine::TimeSpan(ticks)) {}
    /// Hours, minutes and seconds (any sign and size); ArgumentOutOfRangeException beyond the tick range.
    UTimeSpan(int32_t hours, int32_t minutes, int32_t seconds);
    /// Days, hours, minutes and seconds.
    UTimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds);
    /// Days, hours, minutes, seconds and milliseconds.
    UTimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds);

    /// The wrapped duration.
    Engine::TimeSpan Value() const { return _value; }
    /// The wrapped duration (implicit, as it converts to a duration).
    operator Engine::TimeSpan() const { return _value; }
    /// The stored text form; none before the first serialisation of a span made without a value.
    const std::optional<std::string>& SerializedText() const { return m_TimeSpan; }

    /// What older saves hold under "_timeSpan": a text that replaces the text form; null is ignored.
    void SetTimeSpanBackwardCompatibility(const std::optional<std::string>& text);

    /// Before serialising: the text form from the value.
    void OnBeforeSerialize();
    /// After deserialising: the value parsed from the text form; zero when there is none or it does not parse
    /// (the latter also logged).
    void OnAfterDeserialize();
    /// Reads the asset form {"_TimeSpan": "<text>"} (older assets: "_timeSpan"); a text that does not parse is
    /// reported through the context (the asset keeps loading) and reads as zero, an empty one silently so.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);

    /// -1, 0 or 1 by ticks.
    int CompareTo(const UTimeSpan& other) const;
    /// Equal ticks.
    bool Equals(const UTimeSpan& other) const { return _value == other._value; }
    /// The duration's hash (low half of the ticks XOR high half).
    int32_t GetHashCode() const;

private:
    // The value from the text form; false (value zero) for a text that is neither missing, empty nor a duration.
    bool ParseText();
    // Sets the text form from a JSON member (null clears it); other kinds throw JsonException.
    friend void from_json(const Engine::Json& json, UTimeSpan& value);

    Engine::TimeSpan _value{0};
    std::optional<std::string> m_TimeSpan;
};

/// The JSON form {"TimeSpan": "<constant pattern>"}.
void to_json(Engine::Json& json, const UTimeSpan& value);
/// Reads "TimeSpan" and the former, read-only "_timeSpan" in the order the object holds them, the later winning
/// (a null "_timeSpan" is ignored, a null "TimeSpan" clears the text). A text that is no duration reads as zero and
/// is logged; a non-object or a member that is neither string nor null throws JsonException.
void from_json(const Engine::Json& json, UTimeSpan& value);

} // namespace Vesk::DataStructures
