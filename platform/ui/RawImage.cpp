/*
 * Shows a texture on one tinted quad: a new texture marks the material dirty, a new coordinate
 * rectangle the vertices that carry it.
 */
#include "platform/ui/RawImage.h"

#include "platform/render/Texture.h"

namespace Engine
{

void RawImage::SetTexture(Ptr<Texture> texture)
{
    if (texture == _texture)
        return;
    _texture = std::move(texture);
    SetMaterialDirty();
}

void RawImage::SetUvRect(Rect uvRect)
{
    _uvRect = uvRect;
    SetVerticesDirty();
}

void RawImage::OnPopulateMesh(CanvasMeshBuilder& mesh)
{
    AddQuad(mesh, GetPixelAdjustedRect(), Color32(color()), _uvRect);
}

} // namespace Engine
