/*
 * Clamps a two-component vector axis by axis and converts it and its limits to and from JSON. Both
 * readers store the vector and limits without calling Clamp, so a loaded vector can lie outside
 * its limits until SetValue or EnforceLimits runs.
 */
#include "data/values/MinMaxVector2.h"

#include <string>

#include "data/values/ValueJson.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"
#include "utils/fields/AssetValueReader.h"

namespace Vesk::DataStructures
{
namespace
{
// A NaN value fails both comparisons and is returned unchanged.
float ClampAxis(float value, float minimum, float maximum)
{
    if (value < minimum)
        return minimum;
    return value > maximum ? maximum : value;
}
} // namespace

Engine::Vector2 MinMaxVector2::Clamp(Engine::Vector2 value) const
{
    // The limits pair up as x..y for the first axis and z..w for the second: with (0, 1, 0, 1),
    // the value (1.5, -0.2) becomes (1, 0).
    return Engine::Vector2(ClampAxis(value.x, m_MinMax.x, m_MinMax.y), ClampAxis(value.y, m_MinMax.z, m_MinMax.w));
}

void MinMaxVector2::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_Vector", m_Vector);
    Vesk::Utils::ReadAssetValue(fields, "_MinMax", m_MinMax, context);
}

void to_json(Engine::Json& json, const MinMaxVector2& value)
{
    json = Engine::Json::object();
    json["_Vector"] = ValueJson::Write(value.Value());
    json["_MinMax"] = ValueJson::Write(value.Limits());
}

void from_json(const Engine::Json& json, MinMaxVector2& value)
{
    ValueJson::RequireObject(json, "MinMaxVector2");
    // Both members are read into locals first, so a throw on "_MinMax" cannot leave a new vector
    // beside old limits.
    Engine::Vector2 vector = value.Value();
    Engine::Vector4 limits = value.Limits();
    if (const auto member = json.find("_Vector"); member != json.end())
        vector = ValueJson::ReadVector2(*member, "MinMaxVector2 member '_Vector'");
    if (const auto member = json.find("_MinMax"); member != json.end())
        limits = ValueJson::ReadVector4(*member, "MinMaxVector2 member '_MinMax'");
    // Stored as given, as the engine stores it: the limits apply on the next write.
    value.m_Vector = vector;
    value.m_MinMax = limits;
}

} // namespace Vesk::DataStructures
