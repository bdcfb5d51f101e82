#pragma once

namespace Vesk::Presets
{

/// Marks a style preset that holds one value (a colour, a sprite) for the toggle styles of state controls.
class ISingleStylePreset
{
public:
    virtual ~ISingleStylePreset() = default;
};

} // namespace Vesk::Presets
