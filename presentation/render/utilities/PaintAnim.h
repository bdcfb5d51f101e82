/*
 * Stores the paint values that the base class reads; the setters only assign, so a new parameter
 * reaches the image at the next update.
 */
#pragma once

#include "presentation/render/utilities/BasePaintAnim.h"

namespace Vesk::Render::UI::PaintAnims
{

/// A paint animation with its own parameter, radius and map.
class PaintAnim : public BasePaintAnim
{
public:
    float PaintParameter() const override { return _paintParameter; }
    void SetPaintParameter(float value) override { _paintParameter = value; }
    float PaintRadius() const override { return _paintRadius; }
    void SetPaintRadius(float value) override { _paintRadius = value; }
    Engine::Ptr<Engine::Texture> PaintMap() const override { return _paintMap; }
    void SetPaintMap(Engine::Ptr<Engine::Texture> value) override { _paintMap = std::move(value); }

private:
    // Starting at 1 selects the shared material, so no pooled copy is taken until the value drops.
    float _paintParameter = 1.0f;
    float _paintRadius = 0.067f;
    Engine::Ptr<Engine::Texture> _paintMap;
};

} // namespace Vesk::Render::UI::PaintAnims
