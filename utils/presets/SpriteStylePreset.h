#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/render/Sprite.h"
#include "utils/presets/ISingleStylePreset.h"

namespace Vesk::Presets
{

/// An authored sprite for a style ("Sprite").
class SpriteStylePreset : public Engine::ScriptableObject, public ISingleStylePreset
{
public:
    /// The sprite, or none.
    Engine::Ptr<Engine::Sprite> Sprite;
};

} // namespace Vesk::Presets
