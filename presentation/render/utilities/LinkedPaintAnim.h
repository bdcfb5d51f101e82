/*
 * Drives its own image from the values of a linked `PaintAnim` and stores none itself. Getters
 * read from the source and setters write through to it, so setting a value here also changes the
 * source.
 */
#pragma once

#include "presentation/render/utilities/PaintAnim.h"

namespace Vesk::Render::UI::PaintAnims
{

/// A paint animation that follows another one's values.
class LinkedPaintAnim : public BasePaintAnim
{
public:
    Engine::Ptr<PaintAnim> ParamSource;

    // Without a source the parameter is 0, which is below 1 and so selects a pooled copy.
    float PaintParameter() const override { return ParamSource ? ParamSource->PaintParameter() : 0.0f; }
    void SetPaintParameter(float value) override
    {
        if (ParamSource)
            ParamSource->SetPaintParameter(value);
    }
    float PaintRadius() const override { return ParamSource ? ParamSource->PaintRadius() : 0.0f; }
    void SetPaintRadius(float value) override
    {
        if (ParamSource)
            ParamSource->SetPaintRadius(value);
    }
    Engine::Ptr<Engine::Texture> PaintMap() const override { return ParamSource ? ParamSource->PaintMap() : nullptr; }
    void SetPaintMap(Engine::Ptr<Engine::Texture> value) override
    {
        if (ParamSource)
            ParamSource->SetPaintMap(std::move(value));
    }

    /// Follows `paintAnim` and takes its values at once.
    void Link(Engine::Ptr<PaintAnim> paintAnim)
    {
        ParamSource = std::move(paintAnim);
        UpdateFrame();
    }

protected:
    void Update() override
    {
        // Without a source the frame work is skipped and the image keeps its last material.
        if (ParamSource)
            UpdateFrame();
    }
};

} // namespace Vesk::Render::UI::PaintAnims
