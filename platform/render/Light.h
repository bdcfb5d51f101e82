#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"

namespace Engine
{

/// A light in the scene, as data: colour, intensity and the strength of its shadows.
class Light final : public Behaviour
{
public:
    Light();
    ~Light() override;

    /// Brightness (default 1).
    float intensity() const { return _intensity; }
    /// Sets the brightness.
    void SetIntensity(float value) { _intensity = value; }
    /// How dark its shadows are, 0..1 (default 1).
    float shadowStrength() const { return _shadowStrength; }
    /// Sets the shadow strength.
    void SetShadowStrength(float value) { _shadowStrength = value; }
    /// The light's colour (default white).
    Color color() const { return _color; }
    /// Sets the colour.
    void SetColor(Color color) { _color = color; }

private:
    float _intensity = 1.0f;
    float _shadowStrength = 1.0f;
    Color _color{1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace Engine
