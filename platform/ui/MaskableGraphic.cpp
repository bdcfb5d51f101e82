/*
 * Keeps a graphic's maskable flag: a real change through the setter marks the material dirty,
 * while loading writes the field directly.
 */
#include "platform/ui/MaskableGraphic.h"

#include "platform/assets/AssetLoadContext.h"

namespace Engine
{

void MaskableGraphic::SetMaskable(bool value)
{
    if (value == _maskable)
        return;
    _maskable = value;
    SetMaterialDirty();
}

void MaskableGraphic::ReadFields(const Json& fields, AssetLoadContext& context)
{
    Graphic::ReadFields(fields, context);
    context.Read(fields, "maskable", _maskable);
}

} // namespace Engine
