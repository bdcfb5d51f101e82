#pragma once

#include "platform/assets/AssetLoadContext.h"
#include "platform/object/Object.h"
#include "ui/widgets/progress/ProgressInterfaces.h"

namespace Vesk::CustomUI
{

/// Base of the authored progress transforms, kept by reference so that each entry keeps its own class.
class AProgressTransform : public Engine::Object, public IProgressTransform, public Engine::IAssetFieldReader
{
public:
    void ReadFields(const Engine::Json&, Engine::AssetLoadContext&) override {}
};

/// Rises to 1 at the middle and falls back to 0: 0 -> 0, 0.5 -> 1, 1 -> 0.
class HalvedMirroredProgressTransform final : public AProgressTransform
{
public:
    float ApplyTransform(float progress) override;
};

} // namespace Vesk::CustomUI
