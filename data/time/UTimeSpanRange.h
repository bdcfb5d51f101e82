#pragma once

#include <optional>

#include "data/time/UTimeSpan.h"
#include "platform/json/JsonFwd.h"

namespace Engine
{
class AssetLoadContext;
} // namespace Engine

namespace Vesk::DataStructures
{

/// A pair of spans, both ends inclusive; an unset end reads as zero.
class UTimeSpanRange
{
public:
    /// Both ends unset.
    UTimeSpanRange() = default;
    /// Both ends at start.
    explicit UTimeSpanRange(Engine::TimeSpan start) : m_Start(start), m_End(start) {}
    /// From start to end.
    UTimeSpanRange(Engine::TimeSpan start, Engine::TimeSpan end) : m_Start(start), m_End(end) {}

    /// The start; zero when unset.
    Engine::TimeSpan Start() const { return m_Start ? m_Start->Value() : Engine::TimeSpans::Zero; }
    /// Sets the start.
    void SetStart(Engine::TimeSpan start) { m_Start = UTimeSpan(start); }
    /// The end; zero when unset.
    Engine::TimeSpan End() const { return m_End ? m_End->Value() : Engine::TimeSpans::Zero; }
    /// Sets the end.
    void SetEnd(Engine::TimeSpan end) { m_End = UTimeSpan(end); }
    /// End minus start.
    Engine::TimeSpan Duration() const { return End() - Start(); }
    /// Start <= t <= End.
    bool IsInRange(Engine::TimeSpan t) const { return Start() <= t && t <= End(); }

    /// The stored start, none when unset.
    const std::optional<UTimeSpan>& StoredStart() const { return m_Start; }
    /// The stored end, none when unset.
    const std::optional<UTimeSpan>& StoredEnd() const { return m_End; }

    /// Reads the asset form {"_Start": {...}, "_End": {...}}, each a span's asset form.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);

private:
    friend void from_json(const Engine::Json& json, UTimeSpanRange& value);

    std::optional<UTimeSpan> m_Start;
    std::optional<UTimeSpan> m_End;
};

/// The JSON form {"Start": <span or null>, "End": <span or null>}.
void to_json(Engine::Json& json, const UTimeSpanRange& value);
/// Reads "Start" and "End": null unsets an end, an object fills the end in place (a new span when unset), a missing
/// member keeps it. A non-object or an end of another kind throws JsonException, and the range stays as it was.
void from_json(const Engine::Json& json, UTimeSpanRange& value);

} // namespace Vesk::DataStructures
