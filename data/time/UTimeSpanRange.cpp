/*
 * Reads and writes a range as two optional spans, leaving the form of each end to the span's own
 * functions. An unset end stays distinct from a zero one, as it is written as null. The JSON
 * reader works on copies and assigns both ends last, while the asset reader updates the ends one
 * after the other.
 */
#include "data/time/UTimeSpanRange.h"

#include "data/values/ValueJson.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"

namespace Vesk::DataStructures
{
namespace
{
Engine::Json EndJson(const std::optional<UTimeSpan>& end) { return end ? Engine::Json(*end) : Engine::Json(); }

// The end after reading `member` over `current`.
std::optional<UTimeSpan> ReadEnd(const Engine::Json& json, const char* name, const std::optional<UTimeSpan>& current)
{
    const auto member = json.find(name);
    if (member == json.end())
        return current;
    if (member->is_null())
        return std::nullopt;
    // Filling a copy of the current end keeps its text when the object names no time span, and
    // leaves the original alone if from_json throws.
    UTimeSpan end = current.value_or(UTimeSpan());
    from_json(*member, end);
    return end;
}

void ReadAssetEnd(const Engine::Json& fields, const char* name, std::optional<UTimeSpan>& end,
                  Engine::AssetLoadContext& context)
{
    // The end is assigned only inside the callback, so an unset end stays unset when the callback
    // does not run.
    context.ReadObject(fields, name, [&](const Engine::Json& object) {
        UTimeSpan read = end.value_or(UTimeSpan());
        read.ReadFields(object, context);
        end = read;
    });
}
} // namespace

void UTimeSpanRange::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ReadAssetEnd(fields, "_Start", m_Start, context);
    ReadAssetEnd(fields, "_End", m_End, context);
}

void to_json(Engine::Json& json, const UTimeSpanRange& value)
{
    json = Engine::Json::object();
    json["Start"] = EndJson(value.StoredStart());
    json["End"] = EndJson(value.StoredEnd());
}

void from_json(const Engine::Json& json, UTimeSpanRange& value)
{
    ValueJson::RequireObject(json, "UTimeSpanRange");
    std::optional<UTimeSpan> start = ReadEnd(json, "Start", value.m_Start);
    std::optional<UTimeSpan> end = ReadEnd(json, "End", value.m_End);
    // An exception from either read leaves before this point, so a range never mixes one new end
    // with one old one.
    value.m_Start = std::move(start);
    value.m_End = std::move(end);
}

} // namespace Vesk::DataStructures
