#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/math/Color.h"
#include "platform/scene/MonoBehaviour.h"

namespace Engine
{

/// Base of drawable UI elements: a tint and whether it catches pointer rays. Data only.
class Graphic : public MonoBehaviour, public IAssetFieldReader
{
public:
    /// The element's tint.
    Color color() const { return _color; }
    /// Sets the tint.
    void SetColor(Color color) { _color = color; }
    /// Whether the element catches pointer rays.
    bool raycastTarget() const { return _raycastTarget; }
    /// Sets whether the element catches pointer rays.
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    /// Reads "color" ({"r", "g", "b", "a"}) and "raycastTarget".
    void ReadFields(const Json& fields, AssetLoadContext& context) override;

private:
    Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    bool _raycastTarget = true;
};

} // namespace Engine
