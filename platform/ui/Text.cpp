#include "platform/ui/Text.h"

#include "platform/assets/AssetLoadContext.h"

namespace Engine
{

void Text::ReadFields(const Json& fields, AssetLoadContext& context)
{
    Graphic::ReadFields(fields, context);
    context.Read(fields, "text", _text);
    context.Read(fields, "fontSize", _fontSize);
    context.Read(fields, "richText", _richText);
}

} // namespace Engine
