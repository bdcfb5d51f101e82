#pragma once

#include "platform/math/Color32.h"
#include "platform/ui/Image.h"

namespace Vesk::CustomUI
{

/// An image tinted by a four-corner gradient: each vertex's colour is multiplied by the bilinear blend of the
/// corner colours at its place in the drawing rectangle.
class SmoothGradient : public Engine::Image
{
public:
    Engine::Color32 TopLeftColor() const { return m_TopLeftColor; }
    void SetTopLeftColor(Engine::Color32 color) { SetCorner(m_TopLeftColor, color); }
    Engine::Color32 TopRightColor() const { return m_TopRightColor; }
    void SetTopRightColor(Engine::Color32 color) { SetCorner(m_TopRightColor, color); }
    Engine::Color32 BottomLeftColor() const { return m_BottomLeftColor; }
    void SetBottomLeftColor(Engine::Color32 color) { SetCorner(m_BottomLeftColor, color); }
    Engine::Color32 BottomRightColor() const { return m_BottomRightColor; }
    void SetBottomRightColor(Engine::Color32 color) { SetCorner(m_BottomRightColor, color); }

    /// The blend of the corner colours at (tx, ty), each 0..1 from the bottom-left corner.
    Engine::Color BlendAt(float tx, float ty) const;

    /// Reads the image's fields and "TopLeftColor", "TopRightColor", "BottomLeftColor", "BottomRightColor"
    /// ({"r", "g", "b", "a"}, 0 to 255).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void OnPopulateMesh(Engine::CanvasMeshBuilder& mesh) override;

private:
    void SetCorner(Engine::Color32& corner, Engine::Color32 color);

    Engine::Color32 m_TopLeftColor{255, 255, 255, 255};
    Engine::Color32 m_TopRightColor{255, 255, 255, 255};
    Engine::Color32 m_BottomLeftColor{255, 255, 255, 255};
    Engine::Color32 m_BottomRightColor{255, 255, 255, 255};
};

} // namespace Vesk::CustomUI
