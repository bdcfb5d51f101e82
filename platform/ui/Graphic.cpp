/*
 * Turns changes to a UI element into a mesh rebuild in the canvas update. Setters and lifecycle
 * callbacks raise a dirty flag and queue the element once in CanvasUpdateRegistry; Rebuild then
 * refills the mesh through the virtual OnPopulateMesh and hands it to the mesh modifiers on the
 * same object. Layout marks take a separate path through LayoutRebuilder. Marks made while the
 * element is inactive are dropped, and OnEnable makes up for them by marking everything.
 */
#include "platform/ui/Graphic.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/CallbackGuard.h"
#include "platform/render/Material.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/IMeshModifier.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace Engine
{

namespace
{
// Exact comparison: a tween moving the colour by less than the engine's equality tolerance must still show.
bool SameColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
} // namespace

Graphic::Graphic() = default;

Graphic::~Graphic() = default;

void Graphic::SetColor(Color color)
{
    if (SameColor(_color, color))
        return;
    _color = color;
    SetVerticesDirty();
}

void Graphic::SetMaterial(Ptr<Material> material)
{
    if (_material == material)
        return;
    _material = std::move(material);
    SetMaterialDirty();
}

Ptr<Canvas> Graphic::canvas() const
{
    GameObject* owner = gameObjectRaw();
    for (Transform* node = owner ? owner->transformRaw() : nullptr; node != nullptr; node = node->parentRaw())
    {
        GameObject* object = node->gameObjectRaw();
        if (object == nullptr)
            continue;
        // A disabled canvas does not end the walk: the search goes on with the object's other
        // canvases, then with its ancestors.
        for (const Ptr<Canvas>& found : object->GetComponents<Canvas>())
            if (found->isActiveAndEnabled())
                return found;
    }
    return nullptr;
}

Rect Graphic::GetPixelAdjustedRect() const
{
    const RectTransform* rect = rectTransformRaw();
    return rect ? rect->rect() : Rect();
}

void Graphic::CrossFadeColor(Color targetColor, float duration, bool ignoreTimeScale, bool useAlpha)
{
    (void)duration;
    (void)ignoreTimeScale;
    // For example, with a current alpha of 0.5, a target of (1, 0, 0, 1) is stored as (1, 0, 0,
    // 0.5).
    if (!useAlpha)
        targetColor.a = _crossFadeColor.a;
    _crossFadeColor = targetColor;
}

void Graphic::SetAllDirty()
{
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetVerticesDirty()
{
    if (!IsActive())
        return;
    _verticesDirty = true;
    // Several changes before one update make a single registration; the flag stays set until
    // Rebuild runs.
    if (_queuedForRebuild)
        return;
    _queuedForRebuild = true;
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(SharedAs<Graphic>());
}

void Graphic::SetLayoutDirty()
{
    if (!IsActive())
        return;
    if (Ptr<RectTransform> rect = rectTransform())
        LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void Graphic::SetMaterialDirty()
{
    // Headless there is no renderer to hand the material to.
}

void Graphic::Rebuild()
{
    // Both flags are cleared before the mesh is filled, so a change made by OnPopulateMesh or a
    // modifier can queue the element again. Cleared afterwards, that mark would be lost.
    _queuedForRebuild = false;
    if (!_verticesDirty)
        return;
    _verticesDirty = false;
    _mesh.Clear();
    OnPopulateMesh(_mesh);
    GameObject* owner = gameObjectRaw();
    if (owner == nullptr)
        return;
    // By index with a held reference: a modifier may add or destroy components.
    for (size_t index = 0; index < owner->components().size(); ++index)
    {
        Ptr<Component> component = owner->components()[index];
        auto* modifier = dynamic_cast<IMeshModifier*>(component.get());
        auto* behaviour = dynamic_cast<Behaviour*>(component.get());
        // A modifier that is not a Behaviour has no enabled state, so it runs regardless.
        if (modifier == nullptr || (behaviour != nullptr && !behaviour->isActiveAndEnabled()))
            continue;
        Detail::Guarded([&] { modifier->ModifyMesh(_mesh); });
    }
}

void Graphic::OnPopulateMesh(CanvasMeshBuilder& mesh) { AddQuad(mesh, GetPixelAdjustedRect(), Color32(_color)); }

void Graphic::AddQuad(CanvasMeshBuilder& mesh, Rect area, Color32 vertexColor, Rect uv)
{
    std::array<UIVertex, 4> quad;
    // Corners go from bottom left to top left, top right and bottom right, and the uvs must follow
    // the same order. An area 100 by 50 at the origin gives (0,0), (0,50), (100,50), (100,0).
    const Vector2 corners[4] = {
        {area.xMin(), area.yMin()}, {area.xMin(), area.yMax()}, {area.xMax(), area.yMax()}, {area.xMax(), area.yMin()}};
    const Vector2 uvs[4] = {
        {uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}};
    for (size_t index = 0; index < quad.size(); ++index)
    {
        quad[index].position = Vector3(corners[index].x, corners[index].y, 0.0f);
        quad[index].color = vertexColor;
        quad[index].uv0 = Vector4(uvs[index]);
    }
    mesh.AddUIVertexQuad(quad);
}

void Graphic::OnEnable() { SetAllDirty(); }

void Graphic::OnDisable()
{
    // Still active for the layout mark: the layout around the element loses it.
    if (Ptr<RectTransform> rect = rectTransform())
        LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void Graphic::OnRectTransformDimensionsChange() { SetVerticesDirty(); }

void Graphic::OnTransformParentChanged() { SetAllDirty(); }

void Graphic::ReadFields(const Json& fields, AssetLoadContext& context)
{
    // The channels are read into a copy, so a failed read cannot leave the tint half changed.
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
