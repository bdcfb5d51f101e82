#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/ui/CanvasMeshBuilder.h"
#include "platform/ui/UIBehaviour.h"

namespace Engine
{

class Canvas;
class Material;
class Texture;

/// Base of drawable UI elements: a tint, a material, whether it catches pointer rays, and the mesh it emits.
/// A change marks the mesh dirty; the canvas update of the frame (before the render hooks) rebuilds every dirty
/// graphic: `OnPopulateMesh` fills the mesh, then each enabled mesh modifier on the object changes it, in the order
/// the components were added. Headless nothing is drawn; the built mesh can be read.
class Graphic : public UIBehaviour, public IAssetFieldReader
{
public:
    Graphic();
    ~Graphic() override;

    /// The element's tint.
    Color color() const { return _color; }
    /// Sets the tint; the mesh is rebuilt when it changed.
    void SetColor(Color color);
    /// The material drawn with; null for the toolkit's default.
    const Ptr<Material>& material() const { return _material; }
    /// Sets the material.
    void SetMaterial(Ptr<Material> material);
    /// The texture drawn; null here (subclasses give their sprite's or their own).
    virtual Ptr<Texture> mainTexture() const { return nullptr; }
    /// Whether the element catches pointer rays.
    bool raycastTarget() const { return _raycastTarget; }
    /// Sets whether the element catches pointer rays.
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    /// The nearest enabled canvas on this object or above it; null outside every canvas.
    Ptr<Canvas> canvas() const;
    /// The rectangle the mesh covers, in the rectangle's local space (empty without a UI rectangle).
    Rect GetPixelAdjustedRect() const;

    /// The tint a selectable's colour transition gives this element, on top of `color` (white when none).
    Color crossFadeColor() const { return _crossFadeColor; }
    /// Tints the element towards `targetColor`. Headless there is nothing to fade, so the tint is set at once
    /// whatever the duration; without `useAlpha` the tint's alpha is kept.
    void CrossFadeColor(Color targetColor, float duration, bool ignoreTimeScale, bool useAlpha);

    /// Marks mesh, layout and material for rebuilding.
    void SetAllDirty();
    /// Marks the mesh for rebuilding in this frame's canvas update.
    void SetVerticesDirty();
    /// Marks the layout this element is part of for rebuilding.
    void SetLayoutDirty();
    /// Marks the material as changed.
    void SetMaterialDirty();
    /// True while the mesh waits to be rebuilt.
    bool isVerticesDirty() const { return _verticesDirty; }

    /// Rebuilds the mesh now when it is dirty (the canvas update calls this).
    void Rebuild();
    /// The mesh of the last rebuild.
    const CanvasMeshBuilder& mesh() const { return _mesh; }

    /// Reads "color" ({"r", "g", "b", "a"}) and "raycastTarget".
    void ReadFields(const Json& fields, AssetLoadContext& context) override;

protected:
    /// Fills `mesh` (cleared) with the element's vertices: here one quad over the rectangle in `color`. A graphic
    /// that draws nothing overrides it and adds nothing.
    virtual void OnPopulateMesh(CanvasMeshBuilder& mesh);
    /// Adds the quad of `area` (local space) with uv 0..1 in `vertexColor`.
    static void AddQuad(CanvasMeshBuilder& mesh, Rect area, Color32 vertexColor, Rect uv = Rect(0, 0, 1, 1));

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override;

private:
    friend class CanvasUpdateRegistryAccess;

    Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    Color _crossFadeColor{1.0f, 1.0f, 1.0f, 1.0f};
    Ptr<Material> _material;
    CanvasMeshBuilder _mesh;
    bool _raycastTarget = true;
    bool _verticesDirty = true;
    bool _queuedForRebuild = false;
};

} // namespace Engine
