/*
 * Formats four-sided padding as text and reads or writes it as JSON. Two read paths, one through
 * the asset context and one through ValueJson, each accept a side under a current or a former key,
 * while writing uses the current keys alone.
 */
#include "data/values/URectOffset.h"

#include <fmt/format.h>

#include "data/values/ValueJson.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"
#include "platform/text/NumberFormat.h"

namespace Vesk::DataStructures
{
namespace
{
// A side under its name, or under its former name when the current one is absent.
void ReadAssetSide(const Engine::Json& fields, const char* name, const char* formerName, float& out,
                   Engine::AssetLoadContext& context)
{
    // The second read runs only when the first reports false, so a current key that was read is
    // not overwritten by the former one.
    if (!context.Read(fields, name, out))
        context.Read(fields, formerName, out);
}

void ReadSide(const Engine::Json& json, const char* name, const char* formerName, float& out)
{
    // The key is chosen by presence, not by validity: {"_Left": 1, "m_Left": 2} gives 1, and a
    // "_Left" that is no number throws even beside a good "m_Left". With neither key present,
    // ReadMember finds nothing and keeps the side.
    ValueJson::ReadMember(json, json.contains(name) ? name : formerName, out, "URectOffset");
}
} // namespace

std::string URectOffset::ToString() const
{
    return fmt::format("RectOffset (l:{} r:{} t:{} b:{})", Engine::ToInvariantString(m_Left),
                       Engine::ToInvariantString(m_Right), Engine::ToInvariantString(m_Top),
                       Engine::ToInvariantString(m_Bottom));
}

void URectOffset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ReadAssetSide(fields, "_Left", "m_Left", m_Left, context);
    ReadAssetSide(fields, "_Right", "m_Right", m_Right, context);
    ReadAssetSide(fields, "_Top", "m_Top", m_Top, context);
    ReadAssetSide(fields, "_Bottom", "m_Bottom", m_Bottom, context);
}

void to_json(Engine::Json& json, const URectOffset& value)
{
    json = Engine::Json{
        {"_Left", value.Left()}, {"_Right", value.Right()}, {"_Top", value.Top()}, {"_Bottom", value.Bottom()}};
}

void from_json(const Engine::Json& json, URectOffset& value)
{
    ValueJson::RequireObject(json, "URectOffset");
    URectOffset read = value;
    ReadSide(json, "_Left", "m_Left", read.m_Left);
    ReadSide(json, "_Right", "m_Right", read.m_Right);
    ReadSide(json, "_Top", "m_Top", read.m_Top);
    ReadSide(json, "_Bottom", "m_Bottom", read.m_Bottom);
    value = read;
}

} // namespace Vesk::DataStructures
