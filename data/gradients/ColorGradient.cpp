#include "data/gradients/ColorGradient.h"

#include <string>

#include "data/values/MathJson.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"
#include "platform/json/JsonFields.h"

namespace Vesk::DataStructures::Gradients
{
namespace
{
bool IsKind(int32_t raw) { return raw >= 0 && raw <= static_cast<int32_t>(ColorGradientKind::Corner); }

void ReadCorner(const Engine::Json& json, const char* key, Engine::Color& out)
{
    if (const auto member = json.find(key); member != json.end())
        out = MathJson::ReadColor(*member, std::string("ColorGradient member '") + key + "'");
}
} // namespace

void ColorGradient::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    int32_t kind = 0;
    if (context.Read(fields, "_Kind", kind))
    {
        if (IsKind(kind))
            m_Kind = static_cast<ColorGradientKind>(kind);
        else
            context.Error("_Kind", "must be 0 (Single), 1 (Horizontal), 2 (Vertical) or 3 (Corner), but is " +
                                       std::to_string(kind));
    }
    MathJson::ReadAssetField(fields, "_TopLeft", m_TopLeft, context);
    MathJson::ReadAssetField(fields, "_TopRight", m_TopRight, context);
    MathJson::ReadAssetField(fields, "_BottomLeft", m_BottomLeft, context);
    MathJson::ReadAssetField(fields, "_BottomRight", m_BottomRight, context);
}

void to_json(Engine::Json& json, const ColorGradient& value)
{
    json = Engine::Json::object();
    json["Kind"] = static_cast<int32_t>(value.Kind());
    json["TopLeft"] = MathJson::Write(value.TopLeft());
    json["TopRight"] = MathJson::Write(value.TopRight());
    json["BottomLeft"] = MathJson::Write(value.BottomLeft());
    json["BottomRight"] = MathJson::Write(value.BottomRight());
}

void from_json(const Engine::Json& json, ColorGradient& value)
{
    if (!json.is_object())
        throw Engine::JsonException(std::string("ColorGradient expects a JSON object, but found ") + json.type_name() +
                                    ".");
    ColorGradient read = value;
    if (const auto kind = json.find("Kind"); kind != json.end())
    {
        int32_t raw = 0;
        std::string reason;
        if (!Engine::TryConvertJson(*kind, raw, reason))
            throw Engine::JsonException("ColorGradient member 'Kind' " + reason + ".");
        if (!IsKind(raw))
            throw Engine::JsonException("ColorGradient member 'Kind' must be 0 to 3, but is " + std::to_string(raw) +
                                        ".");
        read.m_Kind = static_cast<ColorGradientKind>(raw);
    }
    ReadCorner(json, "TopLeft", read.m_TopLeft);
    ReadCorner(json, "TopRight", read.m_TopRight);
    ReadCorner(json, "BottomLeft", read.m_BottomLeft);
    ReadCorner(json, "BottomRight", read.m_BottomRight);
    value = read;
}

} // namespace Vesk::DataStructures::Gradients
