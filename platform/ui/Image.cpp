#include "platform/ui/Image.h"

#include "platform/assets/AssetLoadContext.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

void Image::SetFillAmount(float value) { _fillAmount = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

void Image::ReadFields(const Json& fields, AssetLoadContext& context)
{
    Graphic::ReadFields(fields, context);
    context.Read(fields, "sprite", _sprite);
    float fill = _fillAmount;
    if (context.Read(fields, "fillAmount", fill))
        SetFillAmount(fill);
    context.Read(fields, "preserveAspect", _preserveAspect);
}

} // namespace Engine
