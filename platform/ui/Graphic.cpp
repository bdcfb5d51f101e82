#include "platform/ui/Graphic.h"

#include "platform/assets/AssetLoadContext.h"

namespace Engine
{

void Graphic::ReadFields(const Json& fields, AssetLoadContext& context)
{
    Color color = _color;
    bool valid = context.ReadObject(fields, "color", [&](const Json& value) {
        context.Read(value, "r", color.r);
        context.Read(value, "g", color.g);
        context.Read(value, "b", color.b);
        context.Read(value, "a", color.a);
    });
    if (valid)
        _color = color;
    context.Read(fields, "raycastTarget", _raycastTarget);
}

} // namespace Engine
