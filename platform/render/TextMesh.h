#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace Engine
{

/// A text drawn in the world by the mesh renderer on its object (the engine's 3D text mesh).
class TextMesh final : public Component
{
public:
    TextMesh();
    ~TextMesh() override;

    /// The text shown.
    const std::string& text() const { return _text; }
    /// Sets the text.
    void SetText(std::string text) { _text = std::move(text); }
    /// The text's colour (default white).
    Color color() const { return _color; }
    /// Sets the colour.
    void SetColor(Color color) { _color = color; }

private:
    std::string _text;
    Color _color{1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace Engine
