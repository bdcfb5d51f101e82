#pragma once

#include "platform/ui/Graphic.h"

namespace Engine
{

/// A graphic that masks above it may cut (images, texts, canvas meshes).
class MaskableGraphic : public Graphic
{
public:
    /// Whether masks above cut this graphic (default true).
    bool maskable() const { return _maskable; }
    /// Sets whether masks above cut this graphic.
    void SetMaskable(bool value);

    /// Reads the graphic's fields and "maskable".
    void ReadFields(const Json& fields, AssetLoadContext& context) override;

private:
    bool _maskable = true;
};

} // namespace Engine
