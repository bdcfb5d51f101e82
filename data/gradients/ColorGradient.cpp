/*
 * Reads a four-corner colour gradient from its two stored forms and writes one of them. The asset
 * form uses names with a leading underscore and reports bad values to the load context, then
 * continues; the JSON form throws on the first bad member.
 */
#include "data/gradients/ColorGradient.h"

#include <string>

#include "data/values/ValueJson.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "utils/fields/AssetValueReader.h"

namespace Vesk::DataStructures::Gradients
{
namespace
{
// Shared by both readers, so their error texts list the same kinds.
constexpr const char* KIND_NAMES = "0 (Single), 1 (Horizontal), 2 (Vertical) or 3 (Corner)";

// Checked before the cast, so only declared enum values reach m_Kind: 3 passes, 4 and -1 do not.
bool IsKind(int32_t raw) { return raw >= 0 && raw <= static_cast<int32_t>(ColorGradientKind::Corner); }

void ReadCorner(const Engine::Json& json, const char* key, Engine::Color& out)
{
    // A missing member leaves the colour the caller passed in.
    if (const auto member = json.find(key); member != json.end())
        out = ValueJson::ReadColor(*member, std::string("ColorGradient member '") + key + "'");
}
} // namespace

void ColorGradient::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    int32_t kind = 0;
    if (context.Read(fields, "_Kind", kind))
    {
        // A bad kind is reported and the old one kept; the corners are still read.
        if (IsKind(kind))
            m_Kind = static_cast<ColorGradientKind>(kind);
        else
            context.Error("_Kind", std::string("must be ") + KIND_NAMES + ", but is " + std::to_string(kind));
    }
    Vesk::Utils::ReadAssetValue(fields, "_TopLeft", m_TopLeft, context);
    Vesk::Utils::ReadAssetValue(fields, "_TopRight", m_TopRight, context);
    Vesk::Utils::ReadAssetValue(fields, "_BottomLeft", m_BottomLeft, context);
    Vesk::Utils::ReadAssetValue(fields, "_BottomRight", m_BottomRight, context);
}

void to_json(Engine::Json& json, const ColorGradient& value)
{
    json = Engine::Json::object();
    json["Kind"] = static_cast<int32_t>(value.Kind());
    json["TopLeft"] = ValueJson::Write(value.TopLeft());
    json["TopRight"] = ValueJson::Write(value.TopRight());
    json["BottomLeft"] = ValueJson::Write(value.BottomLeft());
    json["BottomRight"] = ValueJson::Write(value.BottomRight());
}

void from_json(const Engine::Json& json, ColorGradient& value)
{
    ValueJson::RequireObject(json, "ColorGradient");
    // Members are read into a copy that is assigned last. If "BottomLeft" throws after "Kind" was
    // read, the caller's gradient is untouched.
    ColorGradient read = value;
    ValueJson::ReadEnumMember(json, "Kind", read.m_Kind, ColorGradientKind::Corner, "ColorGradient", KIND_NAMES);
    ReadCorner(json, "TopLeft", read.m_TopLeft);
    ReadCorner(json, "TopRight", read.m_TopRight);
    ReadCorner(json, "BottomLeft", read.m_BottomLeft);
    ReadCorner(json, "BottomRight", read.m_BottomRight);
    value = read;
}

} // namespace Vesk::DataStructures::Gradients
