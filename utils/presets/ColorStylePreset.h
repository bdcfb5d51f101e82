#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/math/Color.h"
#include "utils/presets/ISingleStylePreset.h"

namespace Vesk::Presets
{

/// An authored colour for a style ("Color").
class ColorStylePreset : public Engine::ScriptableObject, public ISingleStylePreset
{
public:
    /// The colour (white by default).
    Engine::Color Color{1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace Vesk::Presets
