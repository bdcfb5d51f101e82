#include "platform/ui/Canvas.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Engine
{

void Canvas::SetScaleFactor(float factor)
{
    if (factor > 0.0f)
        _scaleFactor = factor;
}

bool Canvas::isRootCanvas() const
{
    auto own = transform();
    for (auto parent = own ? own->parent() : nullptr; parent; parent = parent->parent())
        for (const auto& canvas : parent->GetComponents<Canvas>())
            if (canvas->enabled())
                return false;
    return true;
}

Ptr<Canvas> Canvas::rootCanvas() const
{
    Ptr<Canvas> root = std::const_pointer_cast<Canvas>(SharedAs<Canvas>());
    auto own = transform();
    for (auto parent = own ? own->parent() : nullptr; parent; parent = parent->parent())
        for (const auto& canvas : parent->GetComponents<Canvas>())
            if (canvas->enabled())
                root = canvas;
    return root;
}

void Canvas::ReadFields(const Json& fields, AssetLoadContext& context)
{
    context.Read(fields, "renderMode", _renderMode);
    context.Read(fields, "sortingOrder", _sortingOrder);
    context.Read(fields, "sortingLayerName", _sortingLayerName);
    context.Read(fields, "overrideSorting", _overrideSorting);
    float factor = _scaleFactor;
    if (context.Read(fields, "scaleFactor", factor))
        SetScaleFactor(factor);
    context.Read(fields, "planeDistance", _planeDistance);
}

} // namespace Engine
